#pragma once

#include "progression/active/fired_ability.h"

namespace kelvoran {

// Sends the player, shielded and unstoppable, charging toward the point: the body's own charge does the rest.
class obj_ActiveCharge : public obj_FiredAblitityParent {
 public:
  static constexpr double kLength = 1500;
  static constexpr double kSpeed = 100;

  obj_ActiveCharge();

  void OnCreate() override;

 private:
  void Act(obj_Player& body) override;
};

}  // namespace kelvoran
