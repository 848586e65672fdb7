#pragma once

#include "engine/geometry.h"

namespace kelvoran {

// The objects of higher floors that every level brings in.
class LevelStaff {
 public:
  virtual ~LevelStaff() = default;

  virtual void CreateTitle(engine::Vec2 at) = 0;
  virtual void CreateImplants(engine::Vec2 at) = 0;
  // The talk controller, the over-layer and the under-layer, in that order.
  virtual void CreateOverlays(engine::Vec2 at) = 0;
  // After the player, whose step must come first.
  virtual void CreateHud(engine::Vec2 at) = 0;
};

}  // namespace kelvoran
