/*
 * Runs what the player's bodies share from step to step: stats, life and the firing of weapons.
 * OnStep() counts down the abilities, runs the beam and settles death before the base step. An
 * attack passes through three stages: WindUpWeapons() starts a slot's timer, attackOk marks the
 * slot as due, and FireWeapons() uses it up in the end step. The share of life left is written to
 * the game state on saving, on leaving a room that is not kept, and on removal.
 */
#include "actors/player/player.h"

#include <algorithm>

#include "actors/droid/droid.h"
#include "actors/items/item.h"
#include "actors/talk/talk_lines.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/music.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

constexpr double kDepth = -100;
constexpr double kBareShield = 20;
// Below this share of its life the pad throbs.
constexpr double kWeakShare = 0.2;
constexpr double kSurprisePerLevel = 10;
constexpr double kCamouflageDelay = kSecond;

}  // namespace

obj_Player::obj_Player() {
  depth = kDepth;
  faction = kPlayerFaction;
  SetResearchKind(BioKind::Hutant);
  talkIndex = kPlayerTalker;
  tier = -1;
  armed = false;
  // Loot passes over actors whose hunger is 0 or less, so this is what lets the player collect it.
  hunger = 1;
  haunterResist = true;
  scanned[kPlayerFaction] = true;
  mass = 500;
  bloodColor = kWhite;

  hp = maxHp = baseHp;
  SetShield(kBareShield);

  stealthLvl = STEALTHBASE;
  perception = 5;
  perceptionDist = 4500;
  viewAngle = 45 + perception;
}

void obj_Player::OnCreate() {
  obj_AliveParent::OnCreate();
  TheStage().MainPlayer = this;
  ApplyAbilities(TheState());
  ShieldStart();
  directionBackup = direction;
  speedSoundEmitter.SetFalloff(GameFalloff());
  speedSoundEmitter.MoveTo(Position());
  speedSoundLength = TheAudio().Seconds(snd_WarpLoop) * kSecond;
}

// Relies on ApplyAbilities() having run, and must not run twice on one body, as GUARDIAN and
// AMPHIBIOUS halve the present values. It changes maxHp but leaves hp alone; TakeLife() sets that
// from a share.
void obj_Player::WearProtection(const obj_Item& item, const Skills& skills) {
  ankhEffect = item.ANKH;
  maxHp = baseHp + item.HPBOOST;
  SetShield(BASESHIELD + item.EFFECTSRESIST);
  trueArmor = item.TRUEARMOR;
  fireResist = item.FIRERESIST + skills.AbilityCount(AbilityId::Pyro);
  iceResist = item.ICERESIST + skills.AbilityCount(AbilityId::Cryo);
  elecResist = item.ELECRESIST + skills.AbilityCount(AbilityId::Shock);

  ambusher = item.AMBUSHER > 0;
  detectedDelay = item.CAMOUFLAGE > 0 ? kCamouflageDelay : 0;
  if (item.DETECTOR > 0) viewAngle = 360;
  if (item.GUARDIAN > 0) shieldDelayMax /= 2;
  if (item.AMPHIBIOUS > 0) modeMaxCln /= 2;
  modeCln = modeMaxCln = Round(modeMaxCln);
}

// However little was left, the player arrives alive.
void obj_Player::TakeLife(double share) { hp = std::max(1.0, Round(maxHp * share)); }

void obj_Player::OnStep() {
  addonAngle += 1;
  if (reflexCount > 0) reflexCount -= 1;
  if (charge) PlayerCharge();
  speedSoundEmitter.MoveTo(Position());
  if (damagedThisTurn && mode != PersonalMode::Combat) DelayPersonalMode();
  RunBeam();
  LayTrap();
  RunDecoy();
  if (dashCount > 0) dashCount -= 1;
  ThrobWhenWeak();
  // `dead` keeps Die() from being called again in later steps while hp is still 0. Only a game
  // over cuts the step short; after any other end it goes on.
  if (hp <= 0 && canDie && !dead) {
    Die();
    if (gameOver) return;
  }
  TakeDroidsBoost();
  obj_AliveParent::OnStep();
}

void obj_Player::OnEndStep() {
  obj_AliveParent::OnEndStep();
  // Done before FireWeapons(), while `attacking` and the other signs of stirring still stand for
  // this step.
  if (IsBeamingOut() && !dead && IsStirring()) beaming = beamSave = false;
  FireWeapons();
}

void obj_Player::OnSecureSave() {
  // A body without life leaves the stored share as it was.
  if (hp <= 0) return;
  StoreLife();

  // The spot must go with the sector that is saved, unless it has been set for the other level already.
  GameState& state = TheState();
  // If the player is in space but PlayerRoom already names another level, PlayerX and PlayerY
  // belong to that level and are left alone.
  if (InRoom(rm_Space) != (state.PlayerRoom == Level::Space)) return;
  state.PlayerX = x;
  state.PlayerY = y;
}

void obj_Player::OnRoomEnd() {
  if (!TheWorld().IsRoomKept()) StoreLife();
}

void obj_Player::OnRemove() {
  EndBeams();
  StoreLife();
}

// The ship and the body on foot have a field each. A share is stored, not points, so it still fits
// if maxHp changes: 30 of 120 is kept as 0.25.
void obj_Player::StoreLife() const {
  (InRoom(rm_Space) ? TheState().SpaceHp : TheState().PlanetHp) = std::clamp(hp / maxHp, 0.0, 1.0);
}

bool obj_Player::IsStirring() const { return attacking || move || damagedThisTurn; }

void obj_Player::ThrobWhenWeak() {
  // The beat ticks only while life is low, as the first test stops the second from running.
  if (hp < maxHp * kWeakShare && vibrationCount_.Tick()) Vivrate();
}

void obj_Player::TakeDroidsBoost() {
  const obj_rUrivoParent* droid = rUrivo.Get();
  shieldBoost = droid != nullptr && droid->mode == DroidMode::Protect ? droid->ShieldBoost() : 1;
}

bool obj_Player::Wields(int slotIndex) const {
  // With the big set in hand only kBigSlot answers true; with another set, each slot but that one
  // does.
  return berserk || (slotIndex == kBigSlot) == (equipedWeapon == WeaponSet::Big);
}

void obj_Player::WindUpWeapons() {
  for (int index = 0; index < kWeaponSlots; ++index) {
    AttackSlot& weapon = slot[index];
    // onFireRate is 0 in an idle slot and 1 from here until FireWeapons() frees it, so a timer
    // that is under way is not started again.
    if (!Wields(index) || !weapon.activeAttack || weapon.onFireRate != 0) continue;
    weapon.onFireRate = 1;
    timer[index].Set(weapon.fireRate);
    OnWindUp(index);
  }
}

void obj_Player::FireWeapons() {
  const bool canAttack = (attacking || berserk) && stunned <= 0 && !ethereal;
  bool attacked = false;
  for (int index = 0; index < kWeaponSlots; ++index) {
    AttackSlot& weapon = slot[index];
    if (!weapon.attackOk) continue;
    // An attack that cannot be made is lost, and the slot is free to wind up again.
    weapon.attackOk = false;
    weapon.onFireRate = 0;
    if (!canAttack || !weapon.activeAttack) continue;

    if (!assasinOk) assasinDmg = 0;
    // An assasin value of 3 gives a bonus of 30. assasinOk is cleared only after the loop, so
    // slots that fire in the same step share the surprise.
    if (assasinOk && weapon.assasin > 0) assasinDmg = kSurprisePerLevel * weapon.assasin;
    Attack(index);
    attacked = true;
  }

  SetPlayerAttacking(attacked);
  if (!attacked) return;
  // One surprise for each spell of stealth.
  assasinOk = false;
  // OnStep() counts this down by 1 a frame, and each step with an attack fills it again.
  if (reflex > 0) reflexCount = reflexMaxCount;
}

void DelayPersonalMode() {
  if (HudBase* hud = TheStage().GUI.Get()) hud->RestartModeCooldown();
}

}  // namespace kelvoran
