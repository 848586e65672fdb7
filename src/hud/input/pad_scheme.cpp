/*
 * Reads the pad and says whether it was used. `GamepadGUIcontrols` asks each reader in turn and
 * joins their answers; the readers find their buttons and axes through the settings' `GpMap`,
 * which the `PadUse` values index. Two things outlast a call: the chosen set of abilities, and
 * whether the pad was in use, which tells `ReadSticks` if a resting aim stick should cease fire.
 */
#include "hud/input/pad_scheme.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "actors/bases/enemy_parent.h"
#include "core/game.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/pause.h"
#include "hud/cockpit.h"
#include "hud/orders/actions.h"
#include "hud/orders/droid_commands.h"
#include "hud/orders/personal_modes.h"

namespace kelvoran {
namespace {

// Entries of GpMap. The abilities' buttons come first, and a stick's vertical axis follows its horizontal.
enum PadUse {
  kBeamToMap = 6,
  kBeamToArmory = 7,
  kBeamToResearch = 8,
  kBeamToSkills = 9,
  kSwitchAbilitySet = 10,
  kMoveStick = 11,
  kAimStick = 13,
  kInteract = 15,
  kOptions = 16,
  kCycleDroid = 18,
  kCycleMode = 19,
  kAimAbility = 20,
  kChangeWeapons = 22,
};
constexpr int kAbilityButtons = 5;

struct Tilt {
  double direction;
  double amount;
};

engine::Button ButtonFor(int use) { return ThePad().ButtonOf(TheSettings().GpMap[use]); }

// Empty while it rests. Pushed into a corner it gives no more than along an axis.
std::optional<Tilt> StickFor(PadUse use) {
  const Vec2 axes{ThePad().Axis(TheSettings().GpMap[use]), ThePad().Axis(TheSettings().GpMap[use + 1])};
  const double amount = engine::Length(axes);
  // The dead zone is a circle and is not subtracted, so a stick just past it already gives that
  // amount, not zero.
  if (amount <= kStickDeadZone) return std::nullopt;
  return Tilt{Direction({}, axes), std::min(amount, 1.0)};
}

// Each of these says whether it acted.

bool LeaveLevel(const Cockpit& cockpit) {
  constexpr std::pair<PadUse, Room> kBeams[] = {{kBeamToMap, rm_SectorMap},
                                                {kBeamToResearch, rm_Research},
                                                {kBeamToSkills, rm_Abilities},
                                                {kBeamToArmory, rm_Equipment}};
  if (ButtonFor(kOptions).released) {
    GoToOptions();
    return true;
  }
  for (const auto& [use, room] : kBeams) {
    if (!ButtonFor(use).released) continue;
    BeamOutPlayer(cockpit, room);
    return true;
  }
  return false;
}

// The aim stick gives both direction and reach: half pushed, an ability with a range of 300 is
// aimed 150 away. Without it the reach is full, toward the move stick or else along the player's
// own angle. While `charge` is set, only that angle counts.
bool AimAbilities(const Cockpit& cockpit) {
  if (!ButtonFor(kAimAbility).held) return false;
  const obj_Player& player = cockpit.player;
  Tilt aim{player.angle, 1};
  if (!player.charge) {
    if (const auto moving = StickFor(kMoveStick)) aim.direction = moving->direction;
    aim = StickFor(kAimStick).value_or(aim);
  }
  return cockpit.hud.hotbar.Aim(
      [&](double range) { return player.Position() + Polar(range * aim.amount, aim.direction); });
}

bool CycleModes(const Cockpit& cockpit) {
  const bool own = ButtonFor(kCycleMode).pressed;
  const bool droids = ButtonFor(kCycleDroid).pressed;
  if (own) ChooseNextMode(cockpit);
  if (droids) GiveNextCommand(cockpit.rUrivo);
  return own || droids;
}

// One release does one thing, in this order: end a stun, land, or send the droid to the nearest
// enemy if that is within `gatherDist`. It counts as use even if nothing came of it.
bool Interact(const Cockpit& cockpit) {
  if (!ButtonFor(kInteract).released) return false;
  obj_Player& player = cockpit.player;
  if (player.stunned > 0) {
    player.stunned = 0;
  } else if (!LandOnPlanetBelow(cockpit, [](const obj_Planet&) { return true; })) {
    auto* nearest = TheWorld().Nearest<obj_EnemyParent>(player.Position());
    if (nearest != nullptr && player.DistanceTo(*nearest) < cockpit.rUrivo.gatherDist) {
      RunInteract(cockpit.rUrivo, *nearest);
    }
  }
  return true;
}

}  // namespace

bool PadScheme::GamepadGUIcontrols(const Cockpit& cockpit) {
  bool usingGamepad = LeaveLevel(cockpit);
  // `|=` does not short-circuit, so a reader still runs after an earlier one has acted.
  usingGamepad |= ButtonFor(kChangeWeapons).released && cockpit.SwitchWeapons();
  usingGamepad |= ReadSticks(cockpit);
  usingGamepad |= FireAbilities(cockpit);
  usingGamepad |= AimAbilities(cockpit);
  usingGamepad |= CycleModes(cockpit);
  usingGamepad |= Interact(cockpit);
  // Stored last, because `ReadSticks` needs the answer of the call before.
  return wasUsingGamepad = usingGamepad;
}

bool PadScheme::ReadSticks(const Cockpit& cockpit) const {
  if (cockpit.player.charge) return false;
  const std::optional<Tilt> aim = StickFor(kAimStick);
  const std::optional<Tilt> course = StickFor(kMoveStick);
  if (aim) {
    cockpit.Fire(aim->direction);
  } else if (wasUsingGamepad) {
    // Without this condition an idle pad would cut off the fire of mouse or finger on each frame.
    cockpit.HoldFire();
  }
  if (course) cockpit.Steer(course->direction, course->amount);
  return aim || course;
}

bool PadScheme::FireAbilities(const Cockpit& cockpit) {
  if (ButtonFor(kSwitchAbilitySet).pressed) {
    abilitySet = 1 - abilitySet;
    return true;
  }
  const std::span<AbilityCase> cases = cockpit.hud.hotbar.Cases();
  bool fired = false;
  for (int button = 0; button < kAbilityButtons; ++button) {
    // In set 1, button 2 stands for place 7. With only six cases filled, that set has just button
    // 0 to offer.
    const int place = abilitySet * kAbilityButtons + button;
    if (place < std::ssize(cases) && ButtonFor(button).held) fired |= cases[place].Fire();
  }
  return fired;
}

}  // namespace kelvoran
