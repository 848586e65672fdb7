/*
 * Turns a tap on one slot of the title into a step towards playing it. HitAt reports what lies
 * under a point and changes nothing; Tap then carries that hit out. TapFace keeps the order of
 * taps with two members: confirm arms the slot, and reConfirm marks the mode that one more tap
 * will start. The path ends in title.Choose, directly for a running game and through the name
 * prompt for a new one.
 */
#include "frontend/title/save_button.h"

#include "core/game.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/keyboard.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/shapes.h"
#include "frontend/title/links.h"
#include "frontend/title/permanent_death.h"
#include "frontend/title/title_screen.h"

namespace kelvoran {

obj_SaveButton::obj_SaveButton(obj_TitleScreenController& title, int index)
    : index(index), title(title), layout(title.layout) {
  depth = kSlotDepth;
}

SlotSummary obj_SaveButton::Summary() const { return title.summaries.Of(index); }

std::vector<obj_SaveButton::ModeFace> obj_SaveButton::ModeFaces() const {
  if (!confirm || Summary().status != SlotStatus::Empty) return {};
  if (index == kTrainingSlot) return {{PlayMode::Training, Position()}};
  return {{PlayMode::Darkness, AboveFace(1)},
          {PlayMode::Assault, AboveFace(-1)},
          {PlayMode::Exploration, Position()}};
}

Vec2 obj_SaveButton::AboveFace(double faceHeights) const { return {x, y - faceHeights * layout.bH}; }

Vec2 obj_SaveButton::SkullPlace() const { return {x - layout.bW / 2 - 100 * layout.s, y}; }

std::optional<obj_SaveButton::Hit> obj_SaveButton::HitAt(Vec2 point) const {
  using enum Hit::Part;
  // The links do not overlap: each is half a face high, so Trailer spans 1.25 to 1.75 face heights
  // above the centre and Tutorial 0.75 to 1.25, while the face itself ends at 0.5.
  if (index == kTrainingSlot) {
    if (PointInRomboid(point, AboveFace(kTrailerLift), layout.bW, layout.bH / 2)) return Hit{Trailer};
    if (PointInRomboid(point, AboveFace(kTutorialLift), layout.bW, layout.bH / 2)) return Hit{Tutorial};
  }
  if (Summary().death && Distance(point, SkullPlace()) < 48 * layout.s) return Hit{Skull};
  for (const ModeFace& face : ModeFaces()) {
    if (layout.OnFace(point, face.at)) return Hit{Face, face.mode};
    if (layout.OnInfoDot(point, face.at)) return Hit{Briefing, face.mode};
  }
  // An armed empty slot has already answered for this place in the loop, so a hit without a mode
  // means a slot that is occupied or not yet armed.
  if (layout.OnFace(point, Position())) return Hit{Face};
  return std::nullopt;
}

void obj_SaveButton::Tap(const Hit& hit) {
  switch (hit.part) {
    case Hit::Part::Trailer:
      FollowLink(kTrailerLink);
      break;
    case Hit::Part::Tutorial:
      FollowLink(kTutorialLink);
      break;
    case Hit::Part::Skull:
      ShowSkullInfo();
      break;
    case Hit::Part::Face:
      TapFace(hit.mode);
      break;
    case Hit::Part::Briefing:
      ShowInfo("Mission Briefing#" + ModeTitleString(*hit.mode), ModeString(*hit.mode));
      break;
  }
}

void obj_SaveButton::TapFace(std::optional<PlayMode> mode) {
  const SlotSummary summary = Summary();
  if (summary.status == SlotStatus::Finished) {
    ShowInfo("GAME OVER", StatsToString(summary.caption));
  } else if (summary.status == SlotStatus::Unreadable) {
    ShowSlotTrouble();
  } else if (!confirm) {
    confirm = true;
    if (summary.status == SlotStatus::Empty) Unfold();
  } else if (!mode) {
    title.Choose({.iniIndex = index});
  } else if (mode == reConfirm) {
    AskName(*mode);
  } else {
    reConfirm = mode;
  }
}

void obj_SaveButton::Unfold() {
  if (index == kTrainingSlot) {
    // Training has a single mode, which counts as picked at once, so the next tap asks for the
    // name. The other empty slots need one tap to pick and another to confirm.
    reConfirm = PlayMode::Training;
  } else {
    PushNeighbours(layout.bH);
  }
  SlotList::Scroll(layout.h / 2 - y);
}

void obj_SaveButton::Disarm() {
  // Has to come before confirm is cleared: ModeFaces() is empty without it, and the neighbours
  // would stay pushed apart. A single face means training, which did not push them.
  if (ModeFaces().size() > 1) PushNeighbours(-layout.bH);
  confirm = false;
  reConfirm.reset();
}

void obj_SaveButton::PushNeighbours(double distance) const {
  for (auto& other : TheWorld().All<obj_SaveButton>()) other.y += Sign(other.index - index) * distance;
}

void obj_SaveButton::AskName(PlayMode mode) {
  const auto begin = [this, mode](const std::string& name) {
    title.Choose({.iniIndex = index, .newGame = Mission{.GameMode = mode, .SaveName = name}});
  };
  GetText(*this, begin, Numbered("Agent ", index));
}

}  // namespace kelvoran
