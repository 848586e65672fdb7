#pragma once

#include <array>

#include "actors/bases/actor_parts.h"

namespace kelvoran {

// A shield's arcs flashing one after another round an icon. Each drawing moves it on.
class ShieldRipple {
 public:
  void Draw(Canvas& canvas, Vec2 at, double diameter);

 private:
  // Drawings since the last arc began to flash, and which one that was.
  int shieldCount = 0;
  int shieldCycleIndex = 0;
  std::array<double, kShieldArcs> shieldAngleCount{};
};

}  // namespace kelvoran
