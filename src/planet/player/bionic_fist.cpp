/*
 * Flies a thrown fist and hauls the thrower to whatever it grips. ThrowFist sets the goal, and
 * each FlyFist advances one phase by a step: going out until something is gripped or the goal is
 * reached, locked while the gap closes, or returning. The flight is over when fistOut goes false,
 * either at the end of a haul or back at the thrower.
 */
#include "planet/player/bionic_fist.h"

#include <algorithm>

#include "actors/combat/collisions.h"
#include "actors/pickups/drop_parent.h"
#include "actors/player/player.h"
#include "actors/terrain/obstacles.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/particles.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kLootReach = 25;
// Beyond an actor's rim; and within this share of a rock's radius.
constexpr double kGripReach = 15;
constexpr double kRockGripShare = 0.8;
// A haul that gains less than this for so many frames is given up.
constexpr double kLeastGain = 5;
constexpr int kPatience = 12;

Vec2 StepToward(Vec2 from, Vec2 to, double step) {
  // Gives the target itself on the last step, so the fist never overshoots and FlyOut can test for
  // its goal with plain equality.
  return Distance(from, to) <= step ? to : from + Polar(step, Direction(from, to));
}

obj_AliveParent* ActorAt(Vec2 point, const obj_Player& thrower) {
  obj_AliveParent* last = nullptr;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (&actor == &thrower || actor.IsOfKind(TechKind::rUrivo)) continue;
    // Under its own ship the thrower could otherwise grip nothing else.
    if (TheStage().LandedShip == &actor && thrower.EdgeDistanceTo(actor) < kGripReach) continue;
    // Where several actors are in reach, the last one in the world's order wins, not the nearest.
    if (Distance(point, actor.Position()) < actor.HalfWidth() + kGripReach) last = &actor;
  }
  return last;
}

Instance* RockAt(Vec2 point) {
  for (auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    if (Distance(point, rock.Position()) < kRockGripShare * rock.HalfWidth()) return &rock;
  }
  return nullptr;
}

}  // namespace

void BionicFist::ThrowFist(Vec2 from, Vec2 toward, double reach) {
  fistOut = true;
  phase_ = Phase::Going;
  fistObject = {};
  fistAt = from;
  fistGoal_ = StepToward(from, toward, reach);
}

// Both points move together, or a fist in flight would turn toward a goal in the old place.
void BionicFist::ShiftFist(Vec2 offset) {
  fistAt += offset;
  fistGoal_ += offset;
}

void BionicFist::FlyFist(obj_Player& thrower) {
  SweepUpLoot(thrower);
  SmokePuff(PartSystemBelow(), fistAt, kGrey);
  SparkEffect(PartSystemBelow(), fistAt, kOrange);
  switch (phase_) {
    case Phase::Going:
      FlyOut();
      // The grip is sought even in the step that reaches the goal, and then Locked replaces
      // Returning.
      return SeekGrip(thrower);
    case Phase::Locked:
      return Haul(thrower);
    case Phase::Returning:
      return Return(thrower);
  }
}

void BionicFist::SweepUpLoot(obj_Player& thrower) const {
  for (auto& drop : TheWorld().All<obj_DropParent>()) {
    if (!drop.giveDrop && Distance(fistAt, drop.Position()) < kLootReach) drop.DrawTo(thrower);
  }
}

void BionicFist::FlyOut() {
  fistAt = StepToward(fistAt, fistGoal_, fistSpeed);
  if (fistAt == fistGoal_) phase_ = Phase::Returning;
}

void BionicFist::SeekGrip(obj_Player& thrower) {
  obj_AliveParent* actor = ActorAt(fistAt, thrower);
  // An actor goes before a rock. With a rock, actor is null, and so is the thrower's objective
  // below.
  Instance* held = actor != nullptr ? actor : RockAt(fistAt);
  if (held == nullptr) return;
  phase_ = Phase::Locked;
  fistObject = held;
  leastGap_ = thrower.EdgeDistanceTo(*held);
  stuckFrames_ = 0;
  thrower.attacking = true;
  thrower.objective = actor;
}

void BionicFist::Haul(obj_Player& thrower) {
  Instance* held = fistObject.InPlay();
  if (held == nullptr || IsStuck(thrower.EdgeDistanceTo(*held))) {
    phase_ = Phase::Returning;
    return;
  }

  thrower.X = held->x;
  thrower.Y = held->y;
  thrower.angle = Rotate(thrower.angle, thrower.DirectionTo(*held), thrower.rotation);
  // They stop rim to rim, rather than shoot through each other.
  const auto* actor = held->As<obj_AliveParent>();
  const bool pulledToo = actor != nullptr && !actor->fixed;
  const double gap = std::max(0.0, thrower.EdgeDistanceTo(*held));
  // Something that can move comes halfway. With a fistSpeed of 40 and a gap of 60, each side moves
  // 30 and they meet; if the other is fixed, the thrower alone moves 40.
  const Vec2 pull = Polar(std::min(fistSpeed, pulledToo ? gap / 2 : gap), thrower.DirectionTo(*held));
  thrower.MoveBy(pull);
  if (pulledToo) held->MoveBy(-pull);
  fistAt = held->Position();

  // Within reach the haul ends at once, without a Returning phase, after the thrower has been
  // moved clear of solids on the side away from what it held.
  if (thrower.EdgeDistanceTo(*held) >= kGripReach) return;
  MoveOutOfSolids(TheWorld(), thrower, held->DirectionTo(thrower), kMaxUnstickDistance);
  fistOut = false;
}

// Wedged between rocks, the thrower would hang there for good, unable to use a weapon.
bool BionicFist::IsStuck(double gap) {
  // The mark stays until 5 is gained, so slow progress adds up: from 100, a gap of 96 counts as
  // stuck and 95 becomes the new mark. The thirteenth stuck frame in a row gives up.
  if (gap > leastGap_ - kLeastGain) return ++stuckFrames_ > kPatience;
  leastGap_ = gap;
  stuckFrames_ = 0;
  return false;
}

void BionicFist::Return(const obj_Player& thrower) {
  fistAt = StepToward(fistAt, thrower.Position(), fistSpeed);
  if (Distance(fistAt, thrower.Position()) < fistSpeed) fistOut = false;
}

}  // namespace kelvoran
