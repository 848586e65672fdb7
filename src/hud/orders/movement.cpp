/*
 * Turns the course asked for into facing and speed once a frame, and moves a walker outright. Step
 * adds the berserk and speed-mode bonuses to globalSpdMod, then passes a ship to StepShip and any
 * other moving player to Walk. Both paths turn the body in FaceCourse before they ramp the speed
 * mode, because the ramp depends on the angle still left between facing and course. What the ramp
 * does to speedMode therefore reaches globalSpdMod at the next Step.
 */
#include "hud/orders/movement.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "engine/runtime/solids.h"
#include "hud/cockpit.h"
#include "hud/orders/personal_modes.h"
#include "hud/orders/speed_mode.h"
#include "space/player/ship.h"

namespace kelvoran {
namespace {

// Each degree between nose and course hands this share of the thrust from the engine to the side jets.
constexpr double kSidewaysPerDegree = 0.012;
constexpr double kCombatAgility = 1.5;
// How far ahead a walker sets its goal.
constexpr double kStride = 400;

PropulsionSide ThrustersFor(double angleDif) {
  if (angleDif <= 30) return PropulsionSide::Back;
  return angleDif <= 70 ? PropulsionSide::Side : PropulsionSide::Front;
}

// The share of a walker's speed that the weapons in action take.
double WeaponDrag(const obj_Player& character) {
  const auto dragOf = [&](int slotIndex, double shooting, double swinging) {
    const AttackSlot& weapon = character.slot[slotIndex];
    if (weapon.onFireRate < 1) return 0.0;
    return weapon.type == AttackType::Ranged || weapon.eraser > 0 ? shooting : swinging;
  };
  // With a weapon in each hand, a right that shoots and a left that swings take 0.25 + 0.13 = 0.38
  // of the speed, or 0.19 once combat mode is in effect.
  const double drag = character.equipedWeapon == WeaponSet::Big
                          ? dragOf(kBigSlot, 0.5, 0.25)
                          : dragOf(kRightSlot, 0.25, 0.13) + dragOf(kLeftSlot, 0.25, 0.13);
  return IsInEffect(character, PersonalMode::Combat) ? drag / 2 : drag;
}

}  // namespace

void Movement::Step(const Cockpit& cockpit) {
  obj_Player& player = cockpit.player;
  if (!player.move && !player.charge) player.speed = 0;
  if (player.berserk) player.globalSpdMod += player.berserkSpdMod;
  player.globalSpdMod += player.speedMode;
  player.wasMoving = player.move || player.speedMode > 0;

  if (auto* ship = player.As<obj_Ship>()) {
    StepShip(cockpit.hud, *ship);
  } else if (player.wasMoving) {
    Walk(player);
  }
}

void Movement::StepShip(HudState& hud, obj_Ship& ship) {
  ship.propulsionSide = PropulsionSide::None;
  RunWarpSound(ship);
  // Must run before Fly, whose call to RampWarp reads the two warnings.
  LookAhead(hud, ship);
  if (ship.wasMoving) Fly(hud, ship);
  // A charge comes last because it overrides the facing, course and thrusters that Fly has just
  // set.
  if (ship.charge) {
    ship.direction = ship.angle = ship.chargeDir;
    ship.propulsionSide = PropulsionSide::Back;
  }
}

void Movement::Fly(const HudState& hud, obj_Ship& ship) {
  const double turn = ship.speedMode > 0 ? ship.rotation / ship.speedMode : ship.rotation;
  FaceCourse(ship, turn);
  // Measured before the next line bends direction, so it is the angle to the course asked for and
  // not to the curve flown.
  const double angleDif = AngleBetween(ship.angle, ship.direction);
  ship.direction = Rotate(ship.directionBackup, ship.direction, turn);
  RampWarp(hud, ship, angleDif);

  const double agilityMod = std::min(1.0, kSidewaysPerDegree * angleDif);
  const double agilityCombatMod = IsInEffect(ship, PersonalMode::Combat) ? kCombatAgility : 1;
  // With SPDBACKUP 10, agility 5 and 50 degrees off course, agilityMod is 0.6 and the thrust 4 + 3
  // = 7, or 4 + 4.5 = 8.5 in combat mode.
  const double thrust = ship.SPDBACKUP * (1 - agilityMod) + ship.agility * agilityMod * agilityCombatMod;
  ship.speed = thrust * ship.globalSpdMod * ship.analSpeedMod;
  ship.propulsionSide = ThrustersFor(angleDif);
}

void Movement::Walk(obj_Player& character) {
  // The body turns toward directionBackup while the step follows stepDir, which takes over the
  // course asked for. An ethereal character moves along direction itself, so it is left alone.
  if (!character.ethereal) character.stepDir = std::exchange(character.direction, character.directionBackup);
  FaceCourse(character, character.rotation);
  RampBoost(character, AngleBetween(character.angle, character.direction));

  const double step =
      character.spd * character.globalSpdMod * character.analSpeedMod * (1 - WeaponDrag(character));
  character.solid = !character.ethereal;
  if (character.ethereal) {
    character.MoveBy(Polar(step, character.direction));
  } else {
    SteerToward(TheWorld(), character, character.Position() + Polar(kStride, character.stepDir), step);
  }
}

void Movement::FaceCourse(obj_Player& player, double turn) {
  player.drawReflex = !player.attacking && player.reflexCount > 0;
  if (player.attacking) {
    checkEraser = true;
    return;
  }
  // The exchange clears the flag, so the beams are ended once, on the first moving frame without
  // an attack.
  if (std::exchange(checkEraser, false)) player.EndBeams();
  if (player.drawReflex) player.globalSpdMod += player.reflexSpeedMod;
  player.angle = Rotate(player.angle, player.direction, turn);
}

}  // namespace kelvoran
