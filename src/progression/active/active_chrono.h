#pragma once

#include "progression/active/active_ability.h"

namespace kelvoran {

// Slows down everything that is not on the player's side, every shot that is not a beam, and the blasts, to
// half their pace for its active time.
class obj_ActiveChrono : public obj_ActiveAbilityParent {
 public:
  obj_ActiveChrono() : obj_ActiveAbilityParent(AbilityId::Chrono) {}

  void OnEndStep() override;

 private:
  void SlowDown() const;
};

}  // namespace kelvoran
