/*
 * Sends the player off toward the point by setting the charge fields on the body, and goes
 * straight to cooldown without an active time.
 */
#include "progression/active/active_charge.h"

#include <algorithm>

#include "actors/player/player.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {

obj_ActiveCharge::obj_ActiveCharge() : obj_FiredAblitityParent(AbilityId::Charge, kOrange) {
  range = 300 + 40 * count;
}

void obj_ActiveCharge::OnCreate() {
  obj_FiredAblitityParent::OnCreate();
  if (obj_Player* body = player.Get()) body->chargeTrueDamage = 10 * count;
}

void obj_ActiveCharge::Act(obj_Player& body) {
  go = inRange = selected = false;
  StartCooldown();
  PlaySound(snd_AbilityCharge);
  body.charge = true;
  body.chargeLength = kLength;
  // The gain stops at maxShield: at count 2, a shield of 90 out of 100 becomes 100, not 110.
  body.shield = std::min(body.shield + 10 * count, body.maxShield);
  // It runs its full length, whatever the reach.
  body.chargeDir = body.direction = Direction(body.Position(), {X, Y});
  body.speed = kSpeed;
}

}  // namespace kelvoran
