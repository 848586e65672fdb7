/*
 * Turns keys, wheel and mouse buttons into orders, once a step. Shortcuts come first, then the
 * left button, the right button and the course. `firing_` alone outlasts a step: it remembers that
 * the held left button has become a shot and no longer belongs to the HUD.
 */
#include "hud/input/key_scheme.h"

#include <optional>

#include "core/game.h"
#include "core/toolkit/pause.h"
#include "hud/cockpit.h"
#include "hud/input/buttons.h"
#include "hud/input/world_taps.h"

namespace kelvoran {
namespace {

bool Held(const KeyPair& keys) { return TheInput().KeyOf(keys[0]).held || TheInput().KeyOf(keys[1]).held; }

bool Released(const KeyPair& keys) {
  return TheInput().KeyOf(keys[0]).released || TheInput().KeyOf(keys[1]).released;
}

// Opposite keys cancel out. If nothing is left, up wins, and then right.
std::optional<double> Course(const KeyBindings& keys) {
  const bool up = Held(keys.up), down = Held(keys.down), left = Held(keys.left), right = Held(keys.right);
  const Vec2 way{static_cast<double>(right - left), static_cast<double>(down - up)};
  // Screen y grows downwards, so up and right give {1, -1}; with left held too, {0, -1} is
  // straight up.
  if (way != Vec2{}) return Direction({}, way);
  if (up) return 90;
  if (right) return 0;
  return std::nullopt;
}

void ReadShortcuts(const Cockpit& cockpit, const KeyBindings& keys) {
  if (TheInput().Wheel() > 0) StepZoomIn();
  if (TheInput().Wheel() < 0) StepZoomOut();
  if (Released(keys.ChangeWeaponKey)) cockpit.SwitchWeapons();
  if (Released(keys.OptionsKey)) GoToOptions();
  for (AbilityCase& filled : cockpit.hud.hotbar.Cases()) {
    if (Held(keys.AbilityKey[filled.number])) filled.Fire();
  }
}

}  // namespace

void KeyScheme::Step(const Cockpit& cockpit, Buttons& buttons, WorldTaps& worldTaps) {
  const KeyBindings& keys = TheState().keys;
  ReadShortcuts(cockpit, keys);
  ReadLeftButton(cockpit, buttons);
  // With `tapped` false, a right click over the HUD presses nothing but a zoom button whose gate
  // is open.
  if (TheInput().RightButton().released && buttons.Test(cockpit, TheInput().PointerAt().at, false)) {
    worldTaps.Tap(cockpit, TheWorld().PointerInRoom());
  }
  if (const std::optional<double> course = Course(keys)) cockpit.Steer(*course, 1);
}

void KeyScheme::ReadLeftButton(const Cockpit& cockpit, Buttons& buttons) {
  const engine::Pointer& mouse = TheInput().PointerAt();
  if (mouse.pressed) firing_ = false;
  if (!mouse.held && !mouse.released) return;

  // Asked again each frame until it says yes, so a press that slides off a button turns into a
  // shot. Once firing, the test is skipped, release included.
  if (!firing_) firing_ = buttons.Test(cockpit, mouse.at, mouse.released);
  if (mouse.released) {
    firing_ = false;
    cockpit.HoldFire();
  } else if (firing_) {
    // The aim runs from the middle of the display, not from the player's place in the room.
    cockpit.Fire(Direction(DisplaySize() / 2, mouse.at));
  }
}

}  // namespace kelvoran
