#pragma once

#include <functional>

#include "core/ability_ids.h"
#include "core/game_object.h"

namespace kelvoran {

// An active ability, as the HUD fires and shows it. The HUD sets `selected` and `go`; the ability acts on
// them, clears them, runs the two timers and calls ReadyCase when its cooldown is over.
class HotbarAbility : public GameObject {
 public:
  static constexpr int kActiveTimer = 0;
  static constexpr int kCooldownTimer = 1;

  explicit HotbarAbility(AbilityId ability);

  bool IsActive() const { return timer[kActiveTimer].IsRunning(); }
  bool IsCooling() const { return timer[kCooldownTimer].IsRunning(); }

  const AbilityId index;
  const Sprite icon;
  // Its case of the hotbar.
  int GUIindex = 0;
  // Its case has been fired.
  bool selected = false;

  // An aimed ability waits, once selected, for a point of the world. The pad aims it `range` far at most.
  bool firedAbility = false;
  double range = 0;
  // The point has arrived.
  bool go = false;
  double X = 0;
  double Y = 0;

 protected:
  // Lets its case be fired again. It reaches a HUD that is inactive, too.
  void ReadyCase() const;
};

// Creates an ability's object in the present room. Null for an ability that has none.
using AbilityMaker = std::function<HotbarAbility*(AbilityId)>;

}  // namespace kelvoran
