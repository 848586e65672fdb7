#pragma once

#include "progression/active/active_ability.h"

namespace kelvoran {

// For its active time the player is faster, hits harder and more often, and fights with every weapon at
// once; its end gives the bodies back their own weapons.
class obj_ActiveBerserk : public obj_ActiveAbilityParent {
 public:
  obj_ActiveBerserk() : obj_ActiveAbilityParent(AbilityId::Berserk) {}

  void OnEndStep() override;

 private:
  void OnActiveEnd() override;
  void Enrage(obj_Player& body);

  // The player's speed from before.
  double spdBefore = 0;
};

}  // namespace kelvoran
