/*
 * Boosts the player for the active time and undoes it at the end. OnEndStep answers a selection
 * once, starts the active time and calls Enrage, which scales the speed and every weapon slot.
 * OnActiveEnd puts the speed back from a stored copy and leaves the weapons to Rearm.
 */
#include "progression/active/active_berserk.h"

#include <algorithm>

#include "actors/player/player.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"

namespace kelvoran {

void obj_ActiveBerserk::OnEndStep() {
  if (!selected) return;
  selected = false;
  StartActive();
  PlaySound(snd_AbilityBerserk);
  if (obj_Player* body = player.Get()) Enrage(*body);
}

void obj_ActiveBerserk::Enrage(obj_Player& body) {
  // A flare without a bang: the war cry is its sound.
  TheWorld().Create<obj_Explosion>(body.Position()).SetScale(2 * body.HalfWidth() / spr_Explosion.originX);
  body.berserk = true;
  // Must be stored before the next line scales it.
  spdBefore = body.spd;
  // At count 4 the speed is multiplied by 1.4, fireRate by 0.8 and dmg by 1.2.
  body.spd *= 1 + 0.1 * count;
  const double quicker = 1 - 0.05 * count;
  const double harder = 1 + 0.05 * count;
  for (int index = 0; index < kWeaponSlots; ++index) {
    AttackSlot& weapon = body.slot[index];
    // From the twentieth level on it would come to nothing.
    if (weapon.fireRate > 0) weapon.fireRate = std::max(1.0, weapon.fireRate * quicker);
    weapon.dmg *= harder;
  }
}

void obj_ActiveBerserk::OnActiveEnd() {
  obj_Player* body = player.Get();
  if (body == nullptr) return;
  body->berserk = false;
  Explosion(body->Position(), body->HalfWidth());
  body->spd = spdBefore;
  body->Rearm();
}

}  // namespace kelvoran
