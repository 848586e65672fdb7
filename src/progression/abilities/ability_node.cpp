#include "progression/abilities/ability_node.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/sprites.h"
#include "core/ability_table.h"
#include "core/game.h"
#include "core/saves/fields.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/reset_abilities.h"
#include "progression/abilities/skills.h"
#include "progression/press_button.h"

namespace kelvoran {
namespace {

// Across, 75.
constexpr double kRadius = 37.5;
constexpr double kRim = 2;
constexpr double kLevelScale = 1.5;
// Figures leave the top of their line blank, and a name its foot but for a "y" or a "p": the level may reach
// this much of the name's height into the name's line.
constexpr double kBlankLine = 0.15;
constexpr double kInfoDiameter = 35;
constexpr Color kUnknown{96, 96, 96};
constexpr Color kLearnedCentre{0, 64, 192};

using Kind = PointerEvent::Kind;

bool Releases(const PointerEvent& event) { return event.kind == Kind::Released && !TheStage().OnPanel; }

// The largest scale between one that fits and one that does not, to within a 256th of the way.
template <class Fits>
double LargestFitting(double fits, double overflows, const Fits& fitsAt) {
  for (int halving = 0; halving < 8; ++halving) {
    const double middle = (fits + overflows) / 2;
    (fitsAt(middle) ? fits : overflows) = middle;
  }
  return fits;
}

// Only the name's width limits it, measured as DrawTextBorder sets it. Below kBigFontFrom the width grows in
// step with the scale. From there on the big font takes over at a lowered scale, wider than the small font
// just below it: so the largest scale that fits is sought.
TextLook NameLook(std::string_view name, double mainScale, double room) {
  const auto fits = [&](double scale) { return MeasureTextBorder(name, {.scale = scale}).x <= room; };
  if (fits(mainScale)) return {.scale = mainScale};
  if (mainScale >= kBigFontFrom) return {.scale = LargestFitting(0, mainScale, fits)};
  return {.scale = mainScale * room / MeasureTextBorder(name, {.scale = mainScale}).x};
}

}  // namespace

obj_AbilityNode::obj_AbilityNode(AbilityId index) : index(index) { clickable = true; }

void obj_AbilityNode::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  radius = kRadius * mainScale;
  const AbilityProgress& progress = TheState().Ability(index);
  known = progress.AbilityDiscovered;
  active = AbilityActive(index);
  count = progress.AbilityCount;
  name = AbilityName(index);
  achievement = AbilityAchievement(index);
  if (known) TheWorld().Create<obj_AdminInfo>(Position() + Vec2{2 * radius, 0});
}

void obj_AbilityNode::OnPointer(const PointerEvent& event) {
  if (!Releases(event)) return;
  if (!Covers(event.inRoom)) {
    confirm = false;
    return;
  }
  Tap();
}

void obj_AbilityNode::ReadCount() {
  const SaveOpen save;
  // Within the loader's bounds: no number that a save may hold is too large for the count.
  count = 0;
  FieldReader(std::as_const(*save), "abilities")(Numbered(kAbilityCountKey, static_cast<int>(index)), count,
                                                 kSmallCount);
}

void obj_AbilityNode::Tap() {
  if (!known) {
    WarningPopUp("We have not discovered this power yet boss.");
    return;
  }
  ClickSound();
  TheState().Ability(index).AbilityNew = false;
  DisarmSkillsBut(*this);
  if (!confirm) {
    confirm = true;
    return;
  }
  Buy();
}

void obj_AbilityNode::Buy() {
  Skills& skills = TheState();
  if (skills.PointsLeft < LevelPrice(count)) {
    WarningPopUp("Not enough power points. You can increase your power points by collecting more essence.");
    return;
  }
  AddAchievement(achievement, 100);
  confirm = false;
  BuyLevel(skills, index, count);
  count = skills.AbilityCount(index);
  // A first active level has just taken a case.
  for (int k = 0; k < kAbilityCases; ++k) {
    obj_AbilityCase* shown = FindAbilityCase(k);
    if (shown != nullptr && skills.AbilityCaseIndex[k] == index) shown->Hold(index);
  }
}

void obj_AbilityNode::OnDraw(Canvas& canvas) {
  canvas.Circle(Position() + Vec2{4, 4} * mainScale, radius, {kBlack, 0.5});
  canvas.Circle(Position(), AbilityNodeRadius(mainScale), kBlack);
  DrawFace(canvas);
  canvas.MarkButton(Bounds());
  if (known && TheState().Ability(index).AbilityNew) DrawMark(canvas);
}

// Above the disc's upper right; where a large GUI scale would raise it onto the ruler, smaller, its foot
// where it was.
void obj_AbilityNode::DrawMark(Canvas& canvas) const {
  Vec2 at = Position() + Vec2{0.8 * radius, -0.9 * radius};
  const Rect usual = NewMarkAround(at);
  double shrink = 1;
  if (usual.top < markCeiling) {
    shrink = std::max(0.0, (usual.bottom - markCeiling) / usual.Height());
    at.y = usual.bottom - shrink * usual.Height() / 2;
  }
  DrawNewMark(canvas, at, shrink);
}

void obj_AbilityNode::DrawFace(Canvas& canvas) const {
  const double line = 28 * mainScale;
  const double room = 1.7 * radius;
  if (!known) {
    canvas.Circle(Position(), radius, kGrey, kUnknown);
    DrawTextBorder(canvas, Position(), "?", {.scale = 2 * mainScale});
  } else if (confirm) {
    canvas.Circle(Position(), radius, kRed, kDarkRed);
    const std::string price = "-" + std::to_string(LevelPrice(count)) + " Essence";
    DrawTextBorder(canvas, Position() - Vec2{0, line / 2}, price, NameLook(price, mainScale, room));
    DrawTextBorder(canvas, Position() + Vec2{0, line / 2}, "confirm", NameLook("confirm", mainScale, room));
  } else if (count == 0) {
    canvas.Circle(Position(), radius, kWhite, kGrey);
    DrawTextBorder(canvas, Position(), name, NameLook(name, mainScale, room));
  } else {
    canvas.Circle(Position(), radius, kLearnedCentre, kCyan);
    const Vec2 nameAt = Position() - Vec2{0, line / 2};
    const TextLook nameLook = NameLook(name, mainScale, room);
    DrawTextBorder(canvas, nameAt, name, nameLook);
    DrawLevel(canvas, nameAt.y + MeasureTextBorder(name, nameLook).y * (0.5 - kBlankLine));
  }
}

// Under the name, as large as its line fits above the disc's foot.
void obj_AbilityNode::DrawLevel(Canvas& canvas, double top) const {
  const std::string level = std::to_string(count);
  const double room = y + radius - top;
  TextLook look{.color = kCyan, .scale = kLevelScale * mainScale};
  const auto fits = [&](double scale) { return MeasureTextBorder(level, {.scale = scale}).y <= room; };
  if (!fits(look.scale)) look.scale = LargestFitting(0, look.scale, fits);
  DrawTextBorder(canvas, {x, top + MeasureTextBorder(level, look).y / 2}, level, look);
}

obj_AdminInfo::obj_AdminInfo() {
  clickable = true;
  sprite = spr_SmallInfo;
}

void obj_AdminInfo::OnCreate() {
  const double diameter = kInfoDiameter * TheSettings().GlobalScale;
  radius = diameter / 2;
  SetScale(diameter / sprite.width);
}

void obj_AdminInfo::OnDraw(Canvas& canvas) {
  DrawSelf(canvas);
  canvas.MarkButton(Bounds());
}

void obj_AdminInfo::OnPointer(const PointerEvent& event) {
  if (!Releases(event) || Distance(event.inRoom, Position()) >= radius) return;
  const obj_AbilityNode* nearest = nullptr;
  for (const auto& node : TheWorld().All<obj_AbilityNode>()) {
    if (nearest == nullptr || DistanceTo(node) < DistanceTo(*nearest)) nearest = &node;
  }
  if (nearest == nullptr) return;
  QuestionSound();
  ShowAbilityInfo(nearest->index, nearest->count);
}

double AbilityNodeRadius(double scale) { return (kRadius + kRim) * scale; }

void DisarmSkillsBut(const Instance& armed) {
  for (auto& node : TheWorld().All<obj_AbilityNode>()) {
    if (&node != &armed) node.confirm = false;
  }
  for (auto& reset : TheWorld().All<obj_ResetAbilities>()) {
    if (&reset != &armed) reset.confirm = false;
  }
}

}  // namespace kelvoran
