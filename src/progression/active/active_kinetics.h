#pragma once

#include "progression/active/fired_ability.h"

namespace kelvoran {

class obj_KineticsWormHole;

// Vortex: opens a whirl at the point that pulls all enemies in for its active time.
class obj_ActiveKinetics : public obj_FiredAblitityParent {
 public:
  obj_ActiveKinetics();

 private:
  void Act(obj_Player& body) override;
  void OnActiveEnd() override;

  Handle<obj_KineticsWormHole> vortex;
};

}  // namespace kelvoran
