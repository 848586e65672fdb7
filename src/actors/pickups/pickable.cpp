/*
 * Starts a pickup's drift and breath, and marks it as drawn to a collector.
 */
#include "actors/pickups/pickable.h"

#include "actors/bases/alive_parent.h"

namespace kelvoran {
namespace {

constexpr double kFirstPullSpeed = 5;

}  // namespace

void StartFloating(FloatingMotion& motion) {
  motion.StartDrift();
  motion.SetBreath(-kFirstBreath);
}

void obj_PickableParent::OnCreate() { StartFloating(*this); }

void obj_PickableParent::OnStep() { Floating(); }

void obj_PickableParent::DrawTo(obj_AliveParent& collector) {
  giveDrop = true;
  nearest = &collector;
  direction = DirectionTo(collector);
  // Must not be 0, because obj_DropParent speeds up the flight by multiplying.
  speed = kFirstPullSpeed;
}

}  // namespace kelvoran
