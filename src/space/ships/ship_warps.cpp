// How a ship warps into the level and out of it.

#include "assets/sounds.h"
#include "core/game.h"
#include "engine/runtime/solids.h"
#include "space/level/surroundings.h"
#include "space/ships/enemy_ship.h"

namespace kelvoran {
namespace {

constexpr double kJumpLength = 2000;
constexpr double kJumpSpeed = 1000.0 / 9;
// It backs off this far, at most, to find room for its arrival.
constexpr double kLongestDetour = 10000;
// Each frame of a jump covers this share of the way that is left, until that is a crawl.
constexpr double kJumpBraking = 1.0 / 15;
constexpr double kArrivalSpeed = 10;

constexpr double kWarpOutSpeed = 100;
// From the player.
constexpr double kGoneBeyond = 1500;

constexpr int kChargePriority = 95;
constexpr double kChargeGain = 0.7;
constexpr double kChargeFadeInMs = 500;
constexpr double kChargeFadeOutMs = 1000;

}  // namespace

void obj_EnemyShipParent::StartWarpJump(double heading) {
  inWarpJump = true;
  direction = angle = heading;
  MoveOutOfSolids(TheWorld(), *this, heading - 180, kLongestDetour);
  warpJumpX = x;
  warpJumpY = y;
  MoveBy(Polar(kJumpLength, heading - 180));
  speed = kJumpSpeed;
}

void obj_EnemyShipParent::StartStaticWarpOut() {
  staticWarpIn = false;
  staticWarpOut = true;
  chargingTime = 0;
}

void obj_EnemyShipParent::RunStaticWarp() {
  if (chargingTime == 0) {
    engine::Audio& audio = TheAudio();
    audio.Fade(chargeSound, 0, kChargeFadeOutMs);
    chargeSound = audio.PlayOn(speedSoundEmitter, staticWarpOut ? snd_WarpChargeOut : snd_WarpChargeIn,
                               {.priority = kChargePriority, .gain = 0});
    audio.Fade(chargeSound, kChargeGain, kChargeFadeInMs);
  }

  const double charge = static_cast<double>(++chargingTime) / chargeMax;
  if (charge < 1) {
    HoldAndSpin(staticWarpOut ? charge : 1 - charge);
  } else if (staticWarpOut) {
    Remove();
  } else {
    staticWarpIn = false;
  }
}

// It aims afresh every frame, so that a knock cannot make it miss the point.
void obj_EnemyShipParent::RunWarpJump() {
  const Vec2 arrival{warpJumpX, warpJumpY};
  ShipWarpSound();
  canCollide = false;
  speed = Distance(Position(), arrival) * kJumpBraking;
  if (speed > kArrivalSpeed) {
    direction = Direction(Position(), arrival);
    return;
  }
  inWarpJump = false;
  canCollide = !haunted;
  speed = friction = 0;
  ShieldStart();
}

void obj_EnemyShipParent::RunWarpOut() {
  ShipWarpSound();
  const double charge = static_cast<double>(++chargingTime) / chargeMax;
  if (charge < 1) {
    HoldAndSpin(charge);
    return;
  }
  canCollide = false;
  speed = kWarpOutSpeed;
  if (Distance(Position(), ShipPosition()) > kGoneBeyond + HalfWidth()) Disappear();
}

void obj_EnemyShipParent::HoldAndSpin(double cycleSpeed) {
  speed = 0;
  SpinShield(cycleSpeed);
}

}  // namespace kelvoran
