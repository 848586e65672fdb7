#pragma once

#include "progression/active/fired_ability.h"

namespace kelvoran {

// Throws a seeker bomb at the point. Its active time is the fuse.
class obj_ActiveBomb : public obj_FiredAblitityParent {
 public:
  static constexpr double kReach = 750;
  static constexpr double kRadius = 100;

  obj_ActiveBomb();

 private:
  void Act(obj_Player& body) override;
};

}  // namespace kelvoran
