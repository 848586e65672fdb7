/*
 * Heals once on selection and cools down: at count 3, a maxHp of 200 gives 60.
 */
#include "progression/active/active_heal.h"

#include "actors/player/player.h"
#include "assets/sounds.h"

namespace kelvoran {

void obj_ActiveHeal::OnEndStep() {
  if (!selected) return;
  selected = false;
  StartCooldown();
  PlaySound(snd_AbilityHeal);
  if (obj_Player* body = player.Get()) body->HealHp(Round(body->maxHp * count * 10 / 100));
}

}  // namespace kelvoran
