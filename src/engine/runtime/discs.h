#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/runtime/handle.h"

namespace engine {

class World;

// A solid as a moving body meets it: placed relative to the body and grown by the body's radius, so that the
// body itself is a point at the origin.
struct Disc {
  InstanceId id = 0;
  Vec2 centre;
  double radius = 0;

  // A point on the rim is outside.
  bool Holds(Vec2 point) const;
  // How far the body can go along the unit vector before it meets the disc; infinity if it never does. From
  // inside, 0 for every way that leads deeper.
  double RunTo(Vec2 way) const;
  // Where the line along the unit vector, which must cross the disc, comes out of it.
  double RunThrough(Vec2 way) const;
};

// The solids, the body apart, that it could touch by moving up to `range` from `at`.
std::vector<Disc> DiscsAround(const World& world, const Instance& body, Vec2 at, double range);

}  // namespace engine
