#pragma once

#include "progression/active/active_ability.h"

namespace kelvoran {

// Nix: for its active time it keeps everything that lives or flies out of a wide ring round the player, and
// draws in all the loot within it.
class obj_ActivePush : public obj_ActiveAbilityParent {
 public:
  static constexpr double kReach = 750;

  obj_ActivePush() : obj_ActiveAbilityParent(AbilityId::Nix) {}

  void OnEndStep() override;

 private:
  void PushAway(obj_Player& centre) const;
};

}  // namespace kelvoran
