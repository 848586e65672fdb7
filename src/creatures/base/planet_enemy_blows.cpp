// What a creature's attack does when its wind-up is over.

#include "actors/shots/firing.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "creatures/base/planet_enemy.h"

namespace kelvoran {
namespace {

constexpr double kDamagePerAssasinLevel = 10;
// A blow with no telegraph misses a target that has got this many degrees off the facing.
constexpr double kDirectBlowAngle = 30;

}  // namespace

// The choice runs in a fixed order: the type first, then a blow without a telegraph, then charge
// before jump, with the area as what remains. Surprise is settled before that, so assasinDmg
// already belongs to this blow when the hit or shot is made.
void obj_PlanetEnemy::Strike(int slotIndex) {
  const AttackSlot& blow = slot.at(slotIndex);
  SpendSurprise(blow);
  if (blow.type == AttackType::Ranged) {
    CreateProyectile(*this, Position(), slotIndex);
  } else if (blow.type == AttackType::Granade) {
    CreateGranade(*this, Position(), slotIndex);
  } else if (!blow.attackTeleg) {
    StrikeObjective(slotIndex);
  } else if (blow.attackCharge > 0) {
    charge = blow.attackTelegLength;
  } else if (blow.attackJump > 0) {
    Leap(blow);
  } else {
    StrikeArea(slotIndex);
  }
}

// The bonus is good for one blow. At level 2 it is 20, and the next blow finds assasinOk spent and
// sets it to zero.
void obj_PlanetEnemy::SpendSurprise(const AttackSlot& blow) {
  if (!assasinOk) {
    assasinDmg = 0;
  } else if (blow.assasin > 0) {
    assasinDmg = kDamagePerAssasinLevel * blow.assasin;
  }
  assasinOk = false;
}

void obj_PlanetEnemy::StrikeObjective(int slotIndex) {
  auto* target = objective.InPlay();
  if (target != nullptr && AngleBetween(angle, DirectionTo(*target)) < kDirectBlowAngle) {
    DoDamage(*target, slotIndex);
  }
}

void obj_PlanetEnemy::Leap(const AttackSlot& blow) {
  jump = blow.range;
  // The distance is taken once, at take-off, because JumpSwell compares it with what is left of
  // the way.
  jumpDist = Distance(Position(), {blow.attackX, blow.attackY});
  solid = false;
}

// Friend and foe alike.
void obj_PlanetEnemy::StrikeArea(int slotIndex) {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (&actor != this && IsInArea(slot.at(slotIndex), actor.Position())) DoDamage(actor, slotIndex);
  }
}

// Tests a single point, so StrikeArea hits an actor by its position and not by its outline. A
// column 100 long and 40 wide starts at the creature and reaches 20 to each side of the axis.
bool obj_PlanetEnemy::IsInArea(const AttackSlot& blow, Vec2 point) const {
  const Vec2 centre = Position();
  const double axis = angle + blow.attackTelegAngle;
  if (blow.attackTelegArea == TelegraphArea::Column) {
    const Vec2 tip = centre + Polar(blow.attackTelegLength, axis);
    const Vec2 side = Polar(blow.attackTelegWidth / 2, axis + 90);
    return blow.attackTelegLength > 0 &&
           PointInPolygon(point, centre + side, tip + side, tip - side, centre - side);
  }
  if (Distance(centre, point) >= blow.attackTelegLength) return false;
  // The width is an angle here: 60 around an axis of 90 takes in directions between 60 and 120,
  // with the limits themselves left out.
  return blow.attackTelegArea == TelegraphArea::Circle ||
         AngleBetween(axis, Direction(centre, point)) < blow.attackTelegWidth / 2;
}

}  // namespace kelvoran
