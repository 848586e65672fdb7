#pragma once

#include "progression/active/active_ability.h"

namespace kelvoran {

// Ether: for its active time the player can neither be hurt nor attack, and passes through everything solid.
class obj_ActiveEthereal : public obj_ActiveAbilityParent {
 public:
  obj_ActiveEthereal() : obj_ActiveAbilityParent(AbilityId::Ether) {}

  void OnEndStep() override;

 private:
  void OnActiveEnd() override;
};

}  // namespace kelvoran
