/*
 * Sorts a pointer between the HUD and the world. `Test` asks the live controls, then the ready
 * ability cases and, on touch, the margins round them; the first to hold the point claims it, even
 * if nothing gets pressed. A control's action is a variant, and the `Press` overload for its type
 * hands it to the orders. `Step` paces a held zoom button, so it counts on one call a frame.
 */
#include "hud/input/buttons.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/pause.h"
#include "hud/cockpit.h"
#include "hud/help/advice.h"
#include "hud/orders/actions.h"
#include "hud/orders/droid_commands.h"
#include "hud/orders/personal_modes.h"

namespace kelvoran {
namespace {

// A finger that misses a case or the bars does not tap the world behind them.
constexpr double kCaseColumnDiameters = 1.1;
constexpr double kSideMargin = 75;
constexpr double kBarStrip = 50;

void Press(const Cockpit& cockpit, HudButton button) {
  switch (button) {
    case HudButton::Map:
      TheState().SectorTempX = TheState().SectorX;
      TheState().SectorTempY = TheState().SectorY;
      BeamOutPlayer(cockpit, rm_SectorMap);
      break;
    case HudButton::Data:
      BeamOutPlayer(cockpit, rm_Research);
      break;
    case HudButton::Skills:
      BeamOutPlayer(cockpit, rm_Abilities);
      break;
    case HudButton::Armory:
      BeamOutPlayer(cockpit, rm_Equipment);
      break;
    case HudButton::OpenModes:
      cockpit.rUrivo.selected = false;
      cockpit.hud.playerSelected = true;
      break;
    case HudButton::OpenDroid:
      cockpit.hud.playerSelected = false;
      cockpit.rUrivo.selected = true;
      AddAchievement(Achievement::DroidAuto);
      break;
    case HudButton::Ask:
      AskrUrivo(cockpit.rUrivo);
      break;
    case HudButton::Options:
      GoToOptions();
      break;
    case HudButton::Save:
      InGameSave(cockpit.player);
      break;
    case HudButton::Weapon:
      cockpit.SwitchWeapons();
      break;
    case HudButton::ZoomIn:
      StepZoomIn();
      break;
    case HudButton::ZoomOut:
      StepZoomOut();
      break;
  }
}

void Press(const Cockpit& cockpit, ModesEntry entry) {
  // The entry's value is the index, so this table must keep the order of `ModesEntry`.
  constexpr PersonalMode kModes[] = {PersonalMode::Stealth, PersonalMode::Speed, PersonalMode::Combat};
  ChooseMode(cockpit, kModes[static_cast<int>(entry)]);
}

void Press(const Cockpit& cockpit, DroidCommand command) { CommandDroid(cockpit.rUrivo, command); }

void Press(const Cockpit& /*cockpit*/, TipTopic topic) { ShowTip(topic); }

bool IsZoom(const Control& control) {
  const auto* button = std::get_if<HudButton>(&control.action);
  return button != nullptr && (*button == HudButton::ZoomIn || *button == HudButton::ZoomOut);
}

// A case that is not ready is passed over, so a touch on its icon may still fall through to the
// world.
AbilityCase* ReadyCaseAt(HudState& hud, Vec2 at) {
  for (AbilityCase& filled : hud.hotbar.Cases()) {
    if (filled.abilityReady && Distance(at, hud.layout.abilityIcon[filled.number]) < hud.layout.iconRadius)
      return &filled;
  }
  return nullptr;
}

// At 1200 by 700 with icons 60 wide, a finger must be more than 75 from either side, as 1.1 icons
// come to only 66. From y 650 down, the middle third, x 400 to 800, is closed too.
bool IsOpenToFingers(const HudLayout& layout, Vec2 at) {
  const double fromSide = std::min(at.x, layout.width - at.x);
  const bool onBars = at.y >= layout.height - kBarStrip && fromSide >= layout.width / 3;
  return fromSide >= kCaseColumnDiameters * layout.iconDiameter && fromSide > kSideMargin && !onBars;
}

}  // namespace

void Buttons::Step() {
  // The count starts at 0, so the first step opens the gate; then seven steps return here and the
  // eighth opens it again.
  if (--zoomGateCount_ > 0) return;
  zoomGateCount_ = kZoomGateFrames;
  okToZoom = true;
}

bool Buttons::Test(const Cockpit& cockpit, Vec2 at, bool tapped) {
  for (const Control& control : LiveControls(cockpit)) {
    if (!control.Holds(at)) continue;
    // Taking the flag closes the gate at once, so of two fingers on zoom buttons in one frame only
    // the first zooms.
    if (IsZoom(control) ? std::exchange(okToZoom, false) : tapped) {
      std::visit([&](auto action) { Press(cockpit, action); }, control.action);
    }
    return false;
  }
  if (AbilityCase* abilityCase = ReadyCaseAt(cockpit.hud, at)) {
    if (tapped) abilityCase->Fire();
    return false;
  }
  return !cockpit.hud.layout.touch || IsOpenToFingers(cockpit.hud.layout, at);
}

}  // namespace kelvoran
