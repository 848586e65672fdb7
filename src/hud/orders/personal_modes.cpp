/*
 * Switches the player between three modes and runs the wait before each takes effect. ChooseMode
 * records the choice in the HUD and restarts the wait; RunCooldowns, once a frame, counts it down
 * and copies mode and cooldowns from the HUD to the player. IsInEffect reads those copies, so a
 * new choice is seen on the player only after the next RunCooldowns.
 */
#include "hud/orders/personal_modes.h"

#include <algorithm>
#include <span>
#include <utility>

#include "actors/talk/talk.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/quest.h"
#include "core/toolkit/sounds.h"
#include "hud/cockpit.h"

namespace kelvoran {
namespace {

struct ModeRow {
  Achievement achievement;
  std::optional<int> questStep;
  Sound sound;
  const char* lineInSpace;
  // A row that gives no line of its own here says lineInSpace in both places.
  const char* lineOnFoot = lineInSpace;
};

// In the order of PersonalMode, which is also the pad's round.
constexpr ModeRow kModes[] = {
    {Achievement::StealthMode, kQuestStealthMode, snd_ModeStealth, "Deploying stealth layer..."},
    {Achievement::CombatMode, std::nullopt, snd_ModeCombat, "Boosting agility and shields..."},
    {Achievement::SpeedMode, kQuestSpeedMode, snd_ModeSpeed, "Activating warp drive",
     "Activating kinetic boost"},
};

bool HasWeapons(const obj_Player& player) {
  return std::ranges::any_of(std::span(player.slot).first(kWeaponSlots),
                             [](const AttackSlot& slot) { return static_cast<bool>(slot.weaponSprite); });
}

void TakeEffect(obj_Player& player) {
  player.shieldDelayMax = player.BASESHIELDDELAYMAX / (player.mode == PersonalMode::Combat ? 2 : 1);
  if (player.mode != PersonalMode::Stealth) return;
  player.stealthCount = player.stealthDelay;
  player.runStealth = 10;
  player.stealthMode = true;
}

void CancelStealth(obj_Player& player) {
  player.stealthCount = 0;
  player.runStealth = 0;
  // RunCooldowns calls this on every frame without stealth in effect, so the exchange limits the
  // clearing of stealthed to the frame in which stealth ends.
  if (std::exchange(player.stealthMode, false)) player.stealthed.fill(false);
}

void CountDown(HudState& hud, obj_Player& player) {
  if (hud.weaponCln > 0) {
    hud.weaponCln -= 1;
  } else if (hud.attacking && !HasWeapons(player)) {
    // An attack without weapons is dropped here, before the branch that would make it restart the
    // mode's wait.
    hud.attacking = false;
  } else if (hud.attacking && hud.playerMode != PersonalMode::Combat) {
    hud.RestartModeCooldown();
  }
  // The first test keeps TakeEffect to the one frame in which the count runs out, as from 1 to 0;
  // at 0 nothing more happens.
  if (hud.playerCln > 0 && --hud.playerCln <= 0) TakeEffect(player);
}

}  // namespace

void ChooseMode(const Cockpit& cockpit, PersonalMode mode) {
  auto& [hud, player, droid] = cockpit;
  const ModeRow& row = kModes[static_cast<int>(mode)];
  if (row.questStep) CheckQuest(*row.questStep);
  AddAchievement(row.achievement);
  hud.playerSelected = false;
  // The quest and the achievement come before this return, so they count even when the mode is
  // already the present one.
  if (std::exchange(hud.playerMode, mode) == mode) return;

  hud.RestartModeCooldown();
  // The shorter shield delay of combat mode is lost at once, while TakeEffect grants it only after
  // the wait.
  if (mode != PersonalMode::Combat) player.shieldDelayMax = player.BASESHIELDDELAYMAX;
  PlayPlayerEffect(player.speedSoundEmitter, row.sound);
  Talk(droid, Situation::Remark, InRoom(rm_Space) ? row.lineInSpace : row.lineOnFoot);
}

void ChooseNextMode(const Cockpit& cockpit) {
  const auto next = (static_cast<int>(cockpit.hud.playerMode) + 1) % std::ssize(kModes);
  ChooseMode(cockpit, static_cast<PersonalMode>(next));
}

void RunCooldowns(const Cockpit& cockpit) {
  auto& [hud, player, droid] = cockpit;
  CountDown(hud, player);

  player.mode = hud.playerMode;
  player.modeCln = hud.playerCln;
  player.modeMaxCln = hud.playerMaxCln;
  player.weaponCln = hud.weaponCln;
  if (hud.weaponCln > 0) player.CeaseFire();
  // Has to follow the copying above, since IsInEffect looks at the player's mode and modeCln.
  if (!IsInEffect(player, PersonalMode::Stealth)) CancelStealth(player);
}

bool IsInEffect(const obj_Player& player, PersonalMode mode) {
  return player.mode == mode && player.modeCln <= 0;
}

}  // namespace kelvoran
