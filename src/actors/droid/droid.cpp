/*
 * Runs what the droid does in either body: it loads upgrades and weapon, follows its owner's
 * speed, picks a mode on automatic, tracks weapon heat and books finished scans. OnStep calls
 * ChooseMode, which switches through SwitchByItself and SetMode. SetMode clears every target, so a
 * new target has to be set after the switch. ArmShot, FireIfDue and RestWeapon work together
 * through slot 0 and attackCln.
 */
#include "actors/droid/droid.h"

#include <algorithm>

#include "actors/ai/targeting.h"
#include "actors/items/inventory.h"
#include "actors/pickups/pickable.h"
#include "actors/player/player.h"
#include "actors/shots/firing.h"
#include "actors/talk/talk.h"
#include "actors/terrain/place_to_hide.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_texts.h"
#include "core/scores/achievements.h"
#include "core/scores/scores.h"

namespace kelvoran {
namespace {

// Over its owner.
constexpr double kDepth = -150;
// It outruns its owner by this much, and goes for enemies this far beyond its range.
constexpr double kSpeedFactor = 1.2;
constexpr double kAlertFactor = 1.5;

Situation Announcement(DroidMode mode) {
  switch (mode) {
    case DroidMode::Protect:
      return Situation::Protect;
    case DroidMode::Gather:
      return Situation::Gather;
    case DroidMode::Attack:
      return Situation::Attack;
    case DroidMode::Scout:
      return Situation::Scan;
    // Hack leaves the switch for the final return, which gives the function a result on every
    // path.
    case DroidMode::Hack:
      break;
  }
  return Situation::Hack;
}

// The droid knows how to use only the plainer of a weapon's traits.
void FillSlot(AttackSlot& weapon, const obj_Item& chassis) {
  weapon.name = chassis.NAME;
  weapon.type = AttackTypeOf(chassis.TYPE);
  weapon.animation = chassis.ANIMATION;
  weapon.lvl = chassis.LVL;
  // A RANGE of 5 reaches 130.
  weapon.range = 30 + 20 * chassis.RANGE;
  // SPEED counts shots a second, while fireRate is the frames between two shots.
  weapon.fireRate = kSecond / chassis.SPEED;
  weapon.dmg = chassis.DAMAGE;
  weapon.push = chassis.PUSH;
  weapon.stun = chassis.STUN;
  weapon.armorPen = chassis.ARMORPEN;
  weapon.dispersion = chassis.DISP;
  weapon.eraser = chassis.ERASER;
  weapon.aoe = chassis.AOE;
  weapon.seeker = chassis.SEEKER;
  weapon.efficient = chassis.EFFICIENT;
}

}  // namespace

void DroidUpgrades::DeriveFigures() {
  // Level 1 scans in 2.85 seconds and level 10 in 1.5. From level 20 the product is zero or less,
  // and the floor of one frame takes over.
  scanLength = std::max(1.0, 3 * kSecond * (1 - 0.05 * scouting));
  scanMaxDist = 500 + 10 * scouting;
  gatherSpeed = (50 + 10 * gathering) / kSecond;
  gatherDist = 350 + 70 * gathering;
  hackDistance = 400 * (1 + 0.1 * hack);
}

obj_rUrivoParent::obj_rUrivoParent() {
  depth = kDepth;
  faction = kPlayerFaction;
  SetResearchKind(TechKind::rUrivo);
  talkIndex = kDroidTalker;
  neutral = true;
  invulnerable = true;
  canBeAttacked = false;
  canCollide = false;
  haunterResist = true;
  hunger = 1;
  scanned[kPlayerFaction] = true;
  perceptionDist = 200;
  // Works from the initial levels; LoadUpgrades derives the figures again once the saved ones are
  // in.
  DeriveFigures();

  AttackSlot& bare = slot[0];
  bare.type = AttackType::None;
  bare.fireRate = 0.5;
  bare.onFireRate = 0;
  bare.range = 100;
  bare.proyectileSpeed = 5;
  bare.stun = 1;
  // Has to follow the slot's set-up, because TakeBody divides by slot 0's fireRate.
  TakeBody(spr_rUrivoBody);
}

void obj_rUrivoParent::OnCreate() {
  obj_AliveParent::OnCreate();
  TheStage().MainrUrivo = this;
  hackDir = TheRandom().Real(360);
  hackDirMod *= TheRandom().Pick({1, -1});
  LoadUpgrades();
  FitChassis();
  ShieldStart();
}

void obj_rUrivoParent::LoadUpgrades() {
  const SaveOpen save;
  scouting = save->ReadNumber("main", kScoutingKey, 1);
  boosting = save->ReadNumber("main", kBoostingKey, 1);
  gathering = save->ReadNumber("main", kGatheringKey, 1);
  hack = save->ReadNumber("main", kHackingKey, 1);
  // This speed serves only until there is an owner, as OnStep then sets spd from the player's.
  spd = save->ReadNumber("main", kDroidSpeedKey, 100 / kSecond);
  // A body with a turn rate of its own keeps it.
  if (rotation == 0) rotation = save->ReadNumber("main", kDroidRotationKey, 1);
  DeriveFigures();
}

void obj_rUrivoParent::FitChassis() {
  const auto chassis = TheInventory().Worn(EquipmentSlot::rUrivoWeapon);
  // Without a chassis the bare slot and body from the constructor stay.
  if (!chassis) return;
  FillSlot(slot[0], *chassis);
  armor += chassis->ARMOR;
  addonSpr = chassis->addonSprite;
  addonIndex = chassis->addonIndex;
  // Comes after FillSlot, so that weaponRatio is worked out from the new fireRate.
  TakeBody(chassis->SPR);
}

void obj_rUrivoParent::TakeBody(Sprite body) {
  SetSprite(body, body.width);
  shieldScale = Width() / spr_EnergyShield.width;
  // A body of 10 frames with a fireRate of 40 gives 0.25, by which DrawParts turns the time left
  // into a frame.
  weaponRatio = body.frames / slot[0].fireRate;
}

void obj_rUrivoParent::Serve(obj_Player& player) {
  owner = &player;
  player.rUrivo = this;
  // Copied once; a later change of the player's Power doesn't reach the droid through here.
  Power = player.Power;
}

void obj_rUrivoParent::OnStep() {
  obj_AliveParent::OnStep();
  talkCounter -= 1;
  // Runs down off automatic too, so the droid may choose at once when automatic returns.
  if (autoCount_ > 0) --autoCount_;
  const obj_Player* player = owner.Get();
  if (player == nullptr) return;

  spd = kSpeedFactor * player->spd;
  // A priority scan that has begun is left to finish, since a change of mode would clear its
  // target.
  const bool absorbed = scanPriority && scanCount > 0;
  if (modeIsOnAuto && !absorbed && autoCount_ == 0) {
    autoCount_ = kFramesBetweenChoices;
    ChooseMode(*player);
  }
}

void obj_rUrivoParent::ChooseMode(const obj_Player& player) {
  // The order of the branches is the order of importance: the player's safety, then loot, then
  // enemies, then scouting. With a BASESHIELD of 200, protection starts below 100.
  if (player.shield < player.BASESHIELD / 2 || player.beaming || forceProtect) {
    SwitchByItself(DroidMode::Protect);
  } else if (auto* loot = NearestInstance<obj_PickableParent>(*this, player.Position(), gatherDist)) {
    // Set only on a real change of mode. A droid that is already gathering keeps the loot it is
    // after.
    if (SwitchByItself(DroidMode::Gather)) gatherTarget = loot;
  } else if (HasWeapon() && IsWeaponCool() && !player.stealthMode &&
             NearestEnemy(*this, Position(), kAlertFactor * slot[0].range) != nullptr) {
    SwitchByItself(DroidMode::Attack);
  } else {
    SwitchByItself(DroidMode::Scout);
  }
}

bool obj_rUrivoParent::SwitchByItself(DroidMode next) {
  if (!SetMode(next)) return false;
  // Only the announcement is held back by talkCounter; the switch has happened and still counts as
  // true.
  if (talkCounter <= 0) {
    talkCounter = kTalkCounterMax;
    Talk(*this, Announcement(next));
  }
  return true;
}

bool obj_rUrivoParent::SetMode(DroidMode next) {
  // Asking for the present mode keeps the target.
  if (next == mode) return false;
  mode = next;
  ClearTarget();
  return true;
}

Instance* obj_rUrivoParent::Target() const {
  if (auto* actor = objective.InPlay()) return actor;
  if (auto* loot = gatherTarget.InPlay()) return loot;
  return scannedBush.InPlay();
}

void obj_rUrivoParent::ClearTarget() {
  objective = {};
  gatherTarget = {};
  scannedBush = {};
}

void obj_rUrivoParent::ArmShot() {
  // A shot that has just fallen due leaves at the end of this frame.
  if (timer[0].IsRunning() || slot[0].attackOk) return;
  // Heat equals the frames the shot takes: at a fireRate of 30, eight shots without rest go from 0
  // to -240, where IsWeaponCool turns false. Rounding keeps the heat whole, so RestWeapon's steps
  // of one land exactly on 0.
  attackCln -= Round(slot[0].fireRate);
  timer[0].Set(slot[0].fireRate);
}

void obj_rUrivoParent::FireIfDue(double muzzleDistance) {
  // A shot that falls due in another mode stays pending, and ArmShot starts no other until it has
  // left.
  if (mode != DroidMode::Attack || !slot[0].attackOk) return;
  slot[0].attackOk = false;
  CreateProyectile(*this, Position() + Polar(muzzleDistance, angle), 0);
}

void obj_rUrivoParent::RestWeapon() {
  if (slot[0].eraser > 0) EndBeams();
  if (attackCln < -attackClnMax) {
    Talk(*this, Situation::BeamOut, "Weapon overheat.");
    modeIsOnAuto = true;
    // The jump to the positive side keeps IsWeaponCool false for 240 resting frames, so ChooseMode
    // won't pick Attack during them.
    attackCln = attackClnMax;
  } else {
    // Moves one step towards 0 from either side and rests there.
    attackCln -= Sign(attackCln);
  }
}

bool obj_rUrivoParent::CompleteScan(obj_AliveParent& target) {
  target.scanned[kPlayerFaction] = true;
  target.showScan = !target.scanJam;
  AddAchievement(Achievement::Scan);
  if (target.scanJam) ReportJammed(target);
  // A jammed target still counts as scanned and earns the Scan achievement, but yields no
  // research.
  if (target.scanJam || !target.researchIndex) return false;

  AddAchievement(target.scanAchievement);
  ResearchProgress& research = TheState().ResearchOf({target.researchType, *target.researchIndex});
  // A level above 0 means the kind is already known, so it brings no score or message again.
  if (research.level > 0) return false;
  research.level = 1;
  research.unchecked = true;
  if (target.researchType == ResearchType::Bio) {
    AddScore(TheState(), ScoreKind::LifeFormScanned);
    Talk(*this, Situation::Protect, "New species discovered!", snd_Discovery);
  } else {
    AddScore(TheState(), ScoreKind::TechnologyScanned);
    TheState().PlayerTech += 1;
    Talk(*this, Situation::Protect, "New technology discovered!", snd_Discovery);
  }
  return true;
}

void obj_rUrivoParent::ReportJammed(const obj_AliveParent& /*target*/) {
  Talk(*this, Situation::Attack, "I can't get any read!");
}

}  // namespace kelvoran
