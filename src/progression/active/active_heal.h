#pragma once

#include "progression/active/active_ability.h"

namespace kelvoran {

// Gives back a tenth of the player's life a level, at once, and cools down.
class obj_ActiveHeal : public obj_ActiveAbilityParent {
 public:
  obj_ActiveHeal() : obj_ActiveAbilityParent(AbilityId::Heal) {}

  void OnEndStep() override;
};

}  // namespace kelvoran
