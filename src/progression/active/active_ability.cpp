/*
 * Carries a cooldown between levels through AbilityCln in the game state. OnCreate loads it into
 * the cooldown timer, and OnRoomEnd writes back what is left. In between, the end of the active
 * timer starts a full cooldown, whose own end readies the case.
 */
#include "progression/active/active_ability.h"

#include "actors/player/player.h"
#include "core/ability_table.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {

obj_ActiveAbilityParent::obj_ActiveAbilityParent(AbilityId ability)
    : HotbarAbility(ability), count(TheState().AbilityCount(ability)), name(AbilityName(ability)) {}

void obj_ActiveAbilityParent::OnCreate() {
  player = TheStage().MainPlayer;
  SetActiveAbility();
}

void obj_ActiveAbilityParent::SetActiveAbility() {
  // Only the timer gets the remainder; cln stays the full length that StartCooldown sets.
  timer[kCooldownTimer].Set(TheState().Ability(index).AbilityCln);
  cln = AbilityCooldown(index);
  activeCln = AbilityActiveTime(index, count);
}

void obj_ActiveAbilityParent::OnTimer(int timerIndex) {
  if (timerIndex == kActiveTimer) {
    // Started before the hook, so that an override of OnActiveEnd can still change the timer.
    StartCooldown();
    OnActiveEnd();
  } else if (timerIndex == kCooldownTimer) {
    ReadyCase();
  }
}

void obj_ActiveAbilityParent::OnRoomEnd() {
  if (TheWorld().IsRoomKept()) return;
  // An active time that the room cuts short still costs the whole cooldown.
  TheState().Ability(index).AbilityCln = IsActive() ? cln : timer[kCooldownTimer].Left();
}

void obj_ActiveAbilityParent::PlaySound(Sound sound) const {
  if (obj_Player* body = player.Get()) PlayPlayerEffect(body->speedSoundEmitter, sound);
}

}  // namespace kelvoran
