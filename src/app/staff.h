#pragma once

#include "core/level_staff.h"

namespace kelvoran {

// Supplies the levels with the objects of the floors above them.
class Staff final : public LevelStaff {
 public:
  void CreateTitle(engine::Vec2 at) override;
  void CreateImplants(engine::Vec2 at) override;
  void CreateOverlays(engine::Vec2 at) override;
  void CreateHud(engine::Vec2 at) override;
};

}  // namespace kelvoran
