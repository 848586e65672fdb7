#pragma once

#include <span>
#include <vector>

#include "hud/hotbar_ability.h"

namespace kelvoran {

struct Skills;

// A filled case of the hotbar.
struct AbilityCase {
  // Selects its ability, if it is ready. Says whether it was.
  bool Fire();

  // From 0 to 9.
  int number = 0;
  bool abilityReady = false;
  Handle<HotbarAbility> abilityObject;
};

// The abilities that the player has brought into this level, with the gate that lets each be fired once.
class Hotbar {
 public:
  void Fill(const Skills& skills, const AbilityMaker& make);

  // In rising order of their numbers.
  std::span<AbilityCase> Cases() { return cases_; }
  std::span<const AbilityCase> Cases() const { return cases_; }

  void MarkReady(int number);
  bool IsActive(AbilityId ability) const;
  // Gives every ability that waits for a point the one that `pointFor` its range names. Says whether any did.
  bool Aim(const std::function<Vec2(double range)>& pointFor);

 private:
  std::vector<AbilityCase> cases_;
};

}  // namespace kelvoran
