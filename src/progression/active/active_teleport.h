#pragma once

#include "progression/active/fired_ability.h"

namespace kelvoran {

// Warp: jumps the player to the point, up to its level of times in a row, and then cools down.
class obj_ActiveTeleport : public obj_FiredAblitityParent {
 public:
  obj_ActiveTeleport();

 private:
  void Act(obj_Player& body) override;
  void Jump(obj_Player& body) const;

  // Since it was fired.
  int jumps = 0;
};

}  // namespace kelvoran
