#include "planet/player/weapon_pose.h"

namespace kelvoran {
namespace {

// At rest a weapon is held this far out from the facing.
constexpr double kRestingSpread = 30;
// The trunk turns this many degrees for each unit that the hand reaches.
constexpr double kTrunkTurn = 1.5;
// Behind a big weapon it stands side-on.
constexpr double kBracedTurn = -30;

// `r` is the percentage of the wind-up that is left. The stroke itself takes the last of it.
constexpr double kStroke = 10;

double Sweep(double r) { return r > kStroke ? 150 * (1 - r / 90) : 150 - 200 * (1 - r / kStroke); }
double Thrust(double r) { return 5 - r / 10; }
double Kick(double r) { return r / 7; }
double Lunge(double r) { return r > kStroke ? -30 * (1 - r / 90) : -30 + 60 * (1 - r / 90); }

WeaponPose RightHandPose(AttackAnimation animation, double r, bool big) {
  const double spread = big ? kRestingSpread : 0;
  const double brace = big ? kBracedTurn : 0;
  switch (animation) {
    case AttackAnimation::Bounce:
      return {.angleMod = 90 + spread + Sweep(r), .dirAngleMod = Sweep(r) / 2, .bodyAngleMod = -Sweep(r) / 2};
    case AttackAnimation::Front:
      return {.dist = Thrust(r), .bodyAngleMod = (big ? kBracedTurn - 2 : 0) + kTrunkTurn * Thrust(r)};
    case AttackAnimation::Back:
      return {.dist = Kick(r), .bodyAngleMod = brace};
    case AttackAnimation::BackAndBounce:
      return {.dist = Lunge(r), .bodyAngleMod = kTrunkTurn * Lunge(r)};
    case AttackAnimation::None:
      break;
  }
  return {.angleMod = 90 + spread, .bodyAngleMod = brace};
}

}  // namespace

WeaponPose PoseOf(int slotIndex, const AttackSlot& weapon, const engine::Timer& timer) {
  WeaponPose pose{.angleMod = 90 + kRestingSpread};
  if (timer.IsRunning()) {
    pose = RightHandPose(weapon.animation, timer.Left() / weapon.animationRatio, slotIndex == kBigSlot);
  }
  if (slotIndex == kLeftSlot) {
    pose.angleMod = 180 - pose.angleMod;
    pose.bodyAngleMod = -pose.bodyAngleMod;
  }
  return pose;
}

}  // namespace kelvoran
