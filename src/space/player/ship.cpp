/*
 * Carries the player's ship through a frame. The step winds up the weapons and hands the movement
 * to the handler for the current flight state; the end step then measures how far the ship really
 * moved, scrolls the background by that, charges speed mode for it and brings the docked droid
 * along. xPrev and yPrev hold the position from one end step to the next, so code that relocates
 * the ship without flying must move them too. Outfit has to run before Rearm, which reads the
 * equipment that Outfit loaded.
 */
#include "space/player/ship.h"

#include <array>
#include <cmath>

#include "actors/combat/collisions.h"
#include "actors/shots/firing.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/gamepad.h"
#include "space/formations/escort.h"
#include "space/level/surroundings.h"
#include "space/player/space_droid.h"
#include "space/ships/enemy_ship.h"

namespace kelvoran {
namespace {

constexpr double kSize = 60;
constexpr double BASEAGILITY = 12.5;
constexpr double kFullPartsScale = 0.15;
// Behind the centre, at the parts' scale.
constexpr double kDockDistance = 134;
constexpr double kDistancePerCrystal = 1000;

constexpr double kPulseDepth = 0.1;
constexpr double kPulseRate = 1.0 / 480;

// By weapon slot, for a ship that points right.
constexpr std::array<Vec2, kWeaponSlots> kMuzzles{{{10, 20}, {10, -20}, {10, 0}}};

// Levels add up and do not compound: three of them give 1 + 0.05 * 3 = 1.15.
double SpeedFactor() { return 1 + 0.05 * TheState().AbilityCount(AbilityId::Speed); }

double RollPulseRate() { return kPulseRate * TheRandom().Real(0.9, 1.1); }

}  // namespace

obj_Ship::obj_Ship() {
  researchType = ResearchType::Tech;
  speedModeMax = 10;
  speedModeMod = speedModeMax / 60;
  rotation = BASEROTATION = 15;
  agility = BASEAGILITY;
  BASESPD = 25;
  SetSprite(spr_ShipZero, kSize);
}

void obj_Ship::OnCreate() {
  obj_Player::OnCreate();
  xPrev = x;
  yPrev = y;
  if (InRoom(rm_Space)) {
    if (TheState().ChroniansInShip > 0) {
      chronianFormation = &TheWorld().Create<obj_ChronianFormation>(Position(), *this);
    }
    TheWorld().Create<obj_SpacerUrivo>(Position()).Serve(*this);
  }
  angle = direction = TheRandom().Real(360);
  scaleFloatingMod = -RollPulseRate();
  Outfit();
  Rearm();
}

void obj_Ship::Outfit() {
  // Starts again from BASESPD, so that a second outfitting does not pile one hull's bonus on
  // another's.
  SPDBACKUP = BASESPD * SpeedFactor();
  equipedWeapon = TheState().ShipEquipedWeapon;
  equipment = LoadEquipedParts(*this);
  if (equipment.hull) FitHull(*equipment.hull);
  TakeLife(TheState().SpaceHp);
  ArmShip(*this, equipment, TheState());
  // Read after FitHull, which changes SPDBACKUP. Landing brakes towards half of cruisingSpd_, and
  // a take-off accelerates up to it.
  spd = cruisingSpd_ = SPDBACKUP;
  speedCollisionDist = SPDBACKUP * speedModeMax * kSecond;
}

// PROPULSION and AGILITY are percentages: a PROPULSION of 100 doubles the speed. SPDBACKUP is
// multiplied in place and relies on Outfit having just reset it.
void obj_Ship::FitHull(const obj_Item& hull) {
  SetSprite(hull.SPR, kSize);
  WearProtection(hull, TheState());
  SPDBACKUP *= 1 + hull.PROPULSION / 100;
  agility = BASEAGILITY * (1 + hull.AGILITY / 100) * SpeedFactor();
  rotation = BASEROTATION * (1 + hull.AGILITY / 100);
  baseHpRegen = hull.HEALER / kSecond;
}

void obj_Ship::Rearm() { EquipShipWeapons(*this, equipment); }

void obj_Ship::OnStep() {
  obj_Player::OnStep();
  if (berserk) attacking = true;
  if (attacking) WindUpWeapons();
  if (charge) PlayerCharge();
  Fly();
  // Tested after Fly, because the flight handlers switch canCollide: Land turns it off and
  // ReturnControl turns it on.
  if (canCollide && !IsRemoved()) BumpIntoShips();
}

void obj_Ship::OnEndStep() {
  const Vec2 moved = Position() - Vec2{xPrev, yPrev};
  xPrev = x;
  yPrev = y;
  MoveBackground(backgroundDir, moved);
  PayForSpeed(engine::Length(moved));
  CarryDroid();
  obj_Player::OnEndStep();
}

// The remembered points move with the ship. Otherwise the next end step would take the shift for
// flight, scroll the stars and charge speed mode for it, and a warp arrival would brake onto the
// wrong point.
void obj_Ship::Shift(Vec2 offset) {
  obj_Player::Shift(offset);
  xPrev += offset.x;
  yPrev += offset.y;
  warpJump_ += offset;
}

void obj_Ship::Attack(int slotIndex) {
  CreateProyectile(*this, Position() + engine::Turned(kMuzzles.at(slotIndex), angle), slotIndex);
}

bool obj_Ship::IsStirring() const {
  return obj_Player::IsStirring() || flight == Flight::Landing || flight == Flight::TakingOff;
}

void obj_Ship::Fly() {
  switch (flight) {
    case Flight::Floating:
      return Pulse();
    case Flight::Landing:
      return Land();
    case Flight::TakingOff:
      return TakeOff();
    case Flight::OutOfWarpJump:
      return LeaveWarp();
    case Flight::Diving:
      return;
  }
}

// The factor swings between 0.9 and 1.1, and each turn rolls a new rate. At about 1/480 a frame,
// one way takes some 96 frames. The result is based on scale and not on scaleX, so the pulses do
// not multiply up.
void obj_Ship::Pulse() {
  scaleFloatingFactor += scaleFloatingMod;
  if (scaleFloatingFactor >= 1 + kPulseDepth) scaleFloatingMod = -RollPulseRate();
  if (scaleFloatingFactor <= 1 - kPulseDepth) scaleFloatingMod = RollPulseRate();
  SetScale(scale * scaleFloatingFactor);
}

void obj_Ship::BumpIntoShips() {
  for (auto& other : TheWorld().All<obj_EnemyShipParent>()) {
    if (!other.canCollide || EdgeDistanceTo(other) > 0) continue;
    SpaceCollision(other, *this);
    ShakeFrom(DirectionTo(other));
  }
}

void obj_Ship::PayForSpeed(double distance) {
  // A landing or a death takes the HUD away while the ship is still at speed.
  HudBase* hud = TheStage().GUI.Get();
  // When speed mode stops or the crystals run out, the HUD's tally is zeroed once. The unpaid
  // fraction stays in speedCost for the next use.
  if (speedMode <= 0 || TheState().Crystal <= 0) {
    if (clearSpeedCost && hud != nullptr) hud->crystalSpeedCost = 0;
    clearSpeedCost = false;
    return;
  }

  speedCost += distance / kDistancePerCrystal;
  if (speedCost <= 1) return;
  // Whole crystals are paid and the rest is kept: with 0.4 owing, a move of 900 makes 1.3, so 1 is
  // paid and 0.3 stays.
  const double amount = std::floor(speedCost);
  speedCost -= amount;
  TheState().Crystal -= amount;
  if (hud != nullptr) hud->crystalSpeedCost -= amount;
  clearSpeedCost = true;
}

// After the ship has moved, so that the droid's shots leave from where it is seen.
void obj_Ship::CarryDroid() {
  obj_rUrivoParent* droid = rUrivo.Get();
  if (droid != nullptr && droid->attached) droid->MoveTo(Position() + DockOffset());
}

double obj_Ship::PartsScale() const { return kFullPartsScale * scaleX / BASESCALE; }

// At BASESCALE the dock lies 134 * 0.15 = 20.1 behind the centre, and it draws nearer as the ship
// shrinks.
Vec2 obj_Ship::DockOffset() const { return -Polar(kDockDistance * PartsScale(), angle); }

}  // namespace kelvoran
