/*
 * Throws a bomb at the clamped point and sets its hit through the bomb's slot.
 */
#include "progression/active/active_bomb.h"

#include "actors/player/player.h"
#include "actors/shots/throwables.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {

obj_ActiveBomb::obj_ActiveBomb() : obj_FiredAblitityParent(AbilityId::Bomb, kOrange) { range = kReach; }

void obj_ActiveBomb::Act(obj_Player& body) {
  // With go left set, the base's OnStep would throw again on the next step.
  go = selected = false;
  StartActive();
  PlaySound(snd_AbilityBomb);
  auto& bomb = TheWorld().Create<obj_PlayerGranade>(body.Position(), body, kRadius, activeCln);
  bomb.ThrowAt(ClampedAim(body));
  // At count 3 this is 60.
  bomb.slot.trueDmg = 20 * count;
  bomb.slot.stun = kSecond;
  bomb.slot.push = 100;
  bomb.slot.armorPen = 0;
}

}  // namespace kelvoran
