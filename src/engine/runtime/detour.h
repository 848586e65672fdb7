#pragma once

#include <limits>

#include "engine/geometry.h"
#include "engine/runtime/handle.h"

namespace engine {

// What a steering body remembers from step to step, so that it keeps to the way round that it chose.
struct Detour {
  // The solid that last stood in the way; 0 while the way is clear.
  InstanceId obstacle = 0;
  // 1 passes it by turning counterclockwise, -1 clockwise.
  int side = 1;
  double heading = 0;
  Vec2 goal;
  // The nearest to the goal that going round has brought it.
  double nearest = std::numeric_limits<double>::infinity();
};

}  // namespace engine
