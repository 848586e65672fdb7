#pragma once

#include <string_view>

#include "hud/hotbar_ability.h"

namespace kelvoran {

class obj_Player;

// An ability that the player has brought into this level in a hotbar case. Fired, it acts, runs its active
// time on timer 0 and its cooldown on timer 1, and then lets its case be fired again. At the end of the level
// it hands what is left of its cooldown to the next one, so that no room change, death or save refreshes it.
class obj_ActiveAbilityParent : public HotbarAbility {
 public:
  void OnCreate() override;
  void OnTimer(int timerIndex) override;
  void OnRoomEnd() override;

  // Its level when it was made.
  const int count;
  const std::string_view name;
  // In frames.
  double cln = 0;
  double activeCln = 0;
  Handle<obj_Player> player;

 protected:
  explicit obj_ActiveAbilityParent(AbilityId ability);

  // Starts the active time, after which the cooldown follows.
  void StartActive() { timer[kActiveTimer].Set(activeCln); }
  void StartCooldown() { timer[kCooldownTimer].Set(cln); }
  // On the player's own emitter; nothing once the player is gone.
  void PlaySound(Sound sound) const;
  // The active time is over. The cooldown has started already.
  virtual void OnActiveEnd() {}

 private:
  // Takes the cooldown that the last level left, and its times from the table.
  void SetActiveAbility();
};

}  // namespace kelvoran
