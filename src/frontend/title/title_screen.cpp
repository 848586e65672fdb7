/*
 * Leads the player from the intro to a game. The phase decides what a tap does and what is drawn:
 * a press ends the intro, and a fade brings up the menu. From there a page opens and returns, or
 * Choose goes on to the hand-over, by way of the death question for a new game other than
 * training. ShowMenu builds and clears the slot list along the way. If the hand-over fails, the
 * menu comes back.
 */
#include "frontend/title/title_screen.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "frontend/title/menu_items.h"
#include "frontend/title/permanent_death.h"

namespace kelvoran {
namespace {

// The menu comes up behind a fade to white, a stay there and a fade back, each this long.
constexpr int kFadeThird = 8;
constexpr int kMenuFadeFrames = 3 * kFadeThird;
constexpr int kHandOverFrames = 24;
constexpr double kDragSlack = 10;

}  // namespace

void obj_TitleScreenController::OnCreate() {
  depth = kTitleDepth;
  layout = {DisplaySize(), TheSettings().GlobalScale};
  // Cleared before the survey, which may open a panel of its own.
  TheStage().OnPanel = false;
  camera.Start();
  summaries.Survey();
  scores = TheSettings().leaderboards;
  if (summaries.AnyRunning()) intro.OfferRating();
}

void obj_TitleScreenController::OnPointer(const PointerEvent& event) {
  using enum PointerEvent::Kind;
  // Comes before the check for a panel because EndStroke also clears the stroke; left over, its
  // last height would make the next drag jump.
  const bool dragged = event.kind == Released && list.EndStroke();
  if (TheStage().OnPanel || dragged) return;
  if (event.kind == Held && showMenu) list.Hold(event.at.y, kDragSlack * layout.s);
  if (event.kind == Pressed) Press(event.at);
  if (event.kind == Released) Release(event.at);
}

void obj_TitleScreenController::Press(Vec2 point) {
  if (phase != Phase::Intro) return;
  intro.Press(layout, point);
  phase = Phase::Fade;
  menuCount = kMenuFadeFrames;
}

void obj_TitleScreenController::Release(Vec2 point) {
  if (phase == Phase::Menu) {
    if (const std::optional<TitlePage> page = TapMenuItems(layout, point)) {
      phase = Phase::Overlay;
      overlay.emplace(*page, scores);
    } else {
      SlotList::Tap(point);
    }
  } else if (phase == Phase::Overlay) {
    overlay->Close();
  } else if (phase == Phase::DeathChoice) {
    if (const std::optional<bool> goPermadeath = TapDeathChoice(layout, point)) {
      // This phase is entered only from Choose, and only with newGame set, so the dereference
      // holds.
      choice.newGame->Permadeath = *goPermadeath;
      StartHandOver();
    }
  }
}

void obj_TitleScreenController::Choose(const SlotChoice& chosen) {
  choice = chosen;
  menuCount = 0;
  ShowMenu(false);
  if (choice.newGame && choice.newGame->GameMode != PlayMode::Training) {
    phase = Phase::DeathChoice;
  } else {
    StartHandOver();
  }
}

void obj_TitleScreenController::StartHandOver() {
  phase = Phase::HandOver;
  loadCount = kHandOverFrames;
}

void obj_TitleScreenController::OnStep() {
  camera.Step();
  intro.Step();
  StepMenuFade();
  if (phase == Phase::Overlay) StepOverlay();
  if (loadCount > 0) --loadCount;
}

void obj_TitleScreenController::StepMenuFade() {
  if (menuCount > 0) --menuCount;
  // The veil is first full at a count of 16, so the intro gives way to the menu behind solid
  // white.
  if (phase != Phase::Fade || MenuVeil() < 1) return;
  phase = Phase::Menu;
  ShowMenu(true);
}

double obj_TitleScreenController::MenuVeil() const {
  // As the count falls from 24, 20 gives 4 / 8 = 0.5, 16 down to 8 give 1, 4 gives 0.5 and 0 gives
  // 0.
  return std::min({menuCount, kMenuFadeFrames - menuCount, kFadeThird}) / static_cast<double>(kFadeThird);
}

void obj_TitleScreenController::StepOverlay() {
  overlay->Step(layout);
  ShowMenu(!overlay->HidesMenu());
  if (!overlay->IsOver()) return;
  overlay.reset();
  phase = Phase::Menu;
}

void obj_TitleScreenController::ShowMenu(bool show) {
  // StepOverlay calls this every frame, so a call that changes nothing has to stop here; building
  // the list anew each time would lose its scroll and the armed slot.
  if (std::exchange(showMenu, show) == show) return;
  SlotList::Clear();
  if (!show) return;
  summaries.Trim();
  SlotList::Build(*this);
}

void obj_TitleScreenController::OnDrawScreen(Canvas& canvas) {
  if (phase == Phase::DeathChoice) {
    DrawDeathChoice(canvas, layout);
    return;
  }
  if (phase == Phase::Intro || phase == Phase::Fade) intro.Draw(canvas, layout);
  if (showMenu) DrawMenuItems(canvas, layout);
  if (overlay) overlay->Draw(canvas, layout);
  DrawOptions(canvas, layout.GearAt(), layout.s);
  DrawVeil(canvas, MenuVeil());
  if (phase == Phase::HandOver) DrawVeil(canvas, 1 - static_cast<double>(loadCount) / kHandOverFrames);
}

// Last in the frame, so that the level behind does not play on with another game's save. A pause that begins
// in this very frame goes first.
void obj_TitleScreenController::OnDrawOverScreen(Canvas& /*canvas*/) {
  // HandOverTo stands last in the chain, so it runs only once the white is complete and no change
  // of room is under way. True leaves the phase as it is; false brings the menu back.
  if (phase != Phase::HandOver || loadCount > 0 || TheWorld().IsChangingRoom() || HandOverTo(choice)) return;
  phase = Phase::Menu;
  ShowMenu(true);
  ShowSlotTrouble();
}

}  // namespace kelvoran
