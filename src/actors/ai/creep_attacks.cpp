#include <algorithm>
#include <cmath>

#include "actors/ai/creep.h"
#include "actors/combat/collisions.h"
#include "actors/terrain/obstacles.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

// Degrees off the facing within which an attack starts.
constexpr double kAimTolerance = 10;
// No charge starts at a target that has a rock this near the line to it.
constexpr double kChargeLane = 20;
// A charge meets what lies within this angle, and this multiple of the two half-widths.
constexpr double kRamAngle = 45;
constexpr double kRamReach = 1.2;
constexpr double kChargeRecoil = 10;
// The pose holds its first frame until the wind-up is down to this share, and then makes up the time.
constexpr double kPoseStart = 0.75;
constexpr double kPoseHaste = 1.33;

bool IsRockInLane(const Instance& charger, double heading, double length) {
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    if (charger.DistanceTo(rock) < length && AngleBetween(heading, charger.DirectionTo(rock)) < kChargeLane) {
      return true;
    }
  }
  return false;
}

bool Rams(const Instance& charger, double heading, const Instance& body) {
  return charger.DistanceTo(body) < kRamReach * (charger.HalfWidth() + body.HalfWidth()) &&
         AngleBetween(heading, charger.DirectionTo(body)) < kRamAngle;
}

obj_AliveParent* RammedActor(const obj_AliveParent& charger, double heading) {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.canCollide && actor.faction != charger.faction && Rams(charger, heading, actor)) return &actor;
  }
  return nullptr;
}

bool RamsRock(const Instance& charger, double heading) {
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    if (Rams(charger, heading, rock)) return true;
  }
  return false;
}

}  // namespace

void Creep::Engage(const obj_AliveParent& target) {
  const double gap = EdgeDistanceTo(target);
  const double heading = DirectionTo(target);
  const bool isRested = attackOnCln <= 0;
  if (!isRested) attackOnCln -= 1;

  const AttackSlot& intended = slot.at(ComboSlot());
  if (isRested && intended.attackJump > 0 && gap < intended.range / 2) AdvanceCombo();

  const AttackSlot& chosen = slot.at(ComboSlot());
  const bool inReach = gap <= chosen.range;
  const bool isReady = isRested && inReach && AngleBetween(angle, heading) < kAimTolerance;
  if (isReady && !(chosen.attackCharge > 0 && IsRockInLane(*this, heading, gap))) {
    StartAttack(ComboSlot(), target);
  } else {
    CloseIn(target, inReach);
  }
}

void Creep::StartAttack(int slotIndex, const obj_AliveParent& target) {
  AttackSlot& blow = slot.at(slotIndex);
  if (blow.attackJump > 0) {
    // Too close to pounce, it leaps back instead.
    const bool pounces = EdgeDistanceTo(target) > blow.range / 2;
    const Vec2 landing = target.Position() + Polar(pounces ? 0 : blow.range, target.DirectionTo(*this));
    blow.attackX = landing.x;
    blow.attackY = landing.y;
    jumpDist = DistanceTo(target);
  }
  AdvanceCombo();
  attacking = true;
  currentAttack = slotIndex;
  attackOnCln = blow.attackCln;
  attackAnimationCount = blow.attackAnimationLength;
  timer.at(slotIndex).Set(blow.fireRate);
  if (blow.animationMirror) scaleY = TheRandom().Pick({-scale, scale});
}

void Creep::CloseIn(const obj_AliveParent& target, bool inReach) {
  if (flyes || ethereal) {
    if (DistanceTo(target) > GetSpeed()) MoveBy(Polar(GetSpeed(), DirectionTo(target)));
  } else if (inReach) {
    angle = Rotate(angle, DirectionTo(target), bodyRotation);
  } else {
    // Trying another attack at every step, it opens with the one that reaches furthest.
    StepToward(target.Position(), GetSpeed());
    AdvanceCombo();
  }
}

void Creep::ContinueAttack() {
  attackAnimationCount -= 1;
  if (charge > 0) ContinueCharge();
  if (jump > 0) ContinueJump();
}

void Creep::ContinueCharge() {
  const AttackSlot& blow = slot.at(currentAttack);
  const double heading = angle + blow.attackTelegAngle;
  charge -= blow.attackCharge;
  MoveBy(Polar(blow.attackCharge, heading));

  if (auto* victim = RammedActor(*this, heading)) {
    charge = 0;
    attackAnimationCount = 0;
    objective = chargeObjective = victim;
    DoDamage(*victim, currentAttack);
    return;
  }
  if (RamsRock(*this, heading)) {
    charge = 0;
    stunned = kRockStun;
  }
  if (std::abs(charge) <= kTolerance) {
    charge = 0;
    MoveOutOfSolids(TheWorld(), *this, heading + 180, kMaxUnstickDistance);
    MoveBy(Polar(kChargeRecoil, heading + 180));
  }
}

void Creep::ContinueJump() {
  const AttackSlot& blow = slot.at(currentAttack);
  const Vec2 landing{blow.attackX, blow.attackY};
  if (Distance(Position(), landing) <= blow.attackJump) {
    MoveTo(landing);
    Land();
    return;
  }
  invulnerable = true;
  MoveBy(Polar(blow.attackJump, Direction(Position(), landing)));
  if (attackAnimationCount <= 0) attackAnimationCount = blow.attackAnimationLength;
}

void Creep::Land() {
  invulnerable = false;
  jump = 0;
  attackAnimationCount = 0;
  solid = !haunted;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction != faction && DistanceTo(actor) < slot.at(currentAttack).attackTelegLength) {
      DoDamage(actor, currentAttack);
    }
  }
}

void Creep::AttackAnimationSprite() {
  const AttackSlot& blow = slot.at(currentAttack);
  currentSprite = blow.attackAnimationSprite;
  frame = 0;
  if (timer.at(currentAttack).Left() < kPoseStart * blow.fireRate) {
    const double framesLeft = Round(attackAnimationCount * blow.attackAnimationRatio * kPoseHaste);
    // A frozen creature's timer runs ahead of its pose, which must not wrap round to its last frames.
    frame = std::max(0.0, blow.attackAnimationSpriteNumber - framesLeft);
  }
}

}  // namespace kelvoran
