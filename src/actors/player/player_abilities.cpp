// The abilities that live in the player's body: the passive gifts, the trap, the decoy and the charge.

#include "actors/bases/allies.h"
#include "actors/combat/collisions.h"
#include "actors/player/player.h"
#include "actors/shots/throwables.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kTrapRadius = 75;
constexpr double kTrapFuse = 3 * kSecond;

// A charge meets what is this near, rim to rim, and this far to either side of its course.
constexpr double kRamReach = 20;
constexpr double kRamAngle = 45;
constexpr double kRamShove = 50;
constexpr double kRamShake = 8;

// What the body does to those it runs into, once Charge is learned.
void FillChargeSlot(AttackSlot& body, const Skills& skills) {
  const int level = skills.AbilityCount(AbilityId::Charge);
  body.lvl = skills.PlayerPower;
  body.dmg = body.stun = 10 + 2 * level;
  body.armorPen = 5 + level;
  body.push = 2;
  // Reads dmg, so it must follow the line that sets it. Each element is a percentage of dmg, five
  // even when its ability is not learned: with dmg at 16, no Cryo gives 0.8 and Cryo 5 gives 1.6.
  const auto element = [&](AbilityId ability) { return body.dmg / 100 * (skills.AbilityCount(ability) + 5); };
  body.iceDmg = element(AbilityId::Cryo);
  body.fireDmg = element(AbilityId::Pyro);
  body.elecDmg = element(AbilityId::Shock);
}

}  // namespace

void obj_Player::ApplyAbilities(const Skills& skills) {
  Power = skills.PlayerPower;
  stealthLvl = STEALTHBASE + skills.AbilityCount(AbilityId::Shadow);
  // The first level is worth 70 over BASESHIELD and each later one 30 more; at level zero the
  // shield is left as it stands.
  if (const int level = skills.AbilityCount(AbilityId::Shield); level > 0) {
    SetShield(BASESHIELD + 40 + 30 * level);
  }

  reflex = skills.AbilityCount(AbilityId::Dash);
  reflexSpeedMod = 0.1 * reflex;
  berserkSpdMod = 0.1 * skills.AbilityCount(AbilityId::Berserk);
  trap = skills.AbilityCount(AbilityId::Trap);
  decoy = skills.AbilityCount(AbilityId::Decoy);
  abilityIceDamage = skills.AbilityCount(AbilityId::Cryo);
  abilityFireDamage = skills.AbilityCount(AbilityId::Pyro);
  abilityElecDamage = skills.AbilityCount(AbilityId::Shock);

  if (const int level = skills.AbilityCount(AbilityId::Charge); level > 0) {
    chargeStun = kChargeStunPerLevel * level;
    chargeTrueDamage = 20 * level;
    chargePush = 10 * level;
    FillChargeSlot(slot[kBodySlot], skills);
  }
}

void obj_Player::LayTrap() {
  if (trap == 0) return;
  // One trap for each spell of stealth: stealthTrap goes false on the call that lays it and comes
  // back only on a call out of stealth.
  if (stealthMode && stealthTrap) {
    auto& snare = TheWorld().Create<obj_PlayerTrap>(Position(), *this, kTrapRadius, kTrapFuse);
    snare.slot.trueDmg = 10;
    snare.slot.stun = kSecond * trap;
    snare.slot.push = 100;
  }
  stealthTrap = !stealthMode;
}

// decoyCount tells three states apart: empty before this spell has raised a decoy, above zero
// while it runs, and spent but not empty afterwards. The last is why a decoy that has run out is
// not raised again until stealth ends and the count is reset.
void obj_Player::RunDecoy() {
  if (decoy == 0) return;
  if (!stealthMode) {
    DropDecoy();
    decoyCount.reset();
  } else if (!decoyCount) {
    RaiseDecoy();
  } else if (onDecoy) {
    if (auto* twin = decoyObject.Get()) twin->MirrorOwner();
    if (--*decoyCount <= 0) DropDecoy();
  }
}

void obj_Player::RaiseDecoy() {
  onDecoy = true;
  decoyCount = decoy * kDecoyFramesPerLevel;
  auto& twin = TheWorld().Create<obj_DecoyObject>(Position(), *this);
  decoyObject = &twin;
  // Enemies already after the player are turned to the twin once, here; this loop does not catch
  // those that pick the player later.
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction != faction && actor.objective == this) actor.objective = &twin;
  }
}

void obj_Player::DropDecoy() {
  onDecoy = false;
  if (auto* twin = decoyObject.Get()) twin->Remove();
}

void obj_Player::PlayerCharge() {
  invulnerable = true;
  shield = maxShield;
  chargeLength -= speed;
  angle = chargeDir;
  FlashShield(chargeDir);

  // Stopped by something else, such as a save beam, it would never run out.
  if (chargeLength <= 0 || speed <= 0) {
    EndCharge();
    return;
  }
  obj_AliveParent* target = FindChargeTarget();
  objective = target;
  if (target == nullptr) return;
  // Ended first, because EndCharge may move the player out of a solid and Ram takes its direction
  // from where the player then stands. An invulnerable target still stops the charge and shakes
  // the screen.
  EndCharge();
  if (!target->invulnerable) Ram(*target);
  ShakeScreen(kRamShake);
}

// Takes the first match in the world's order, not the nearest. It measures against angle, which
// PlayerCharge has just set to chargeDir.
obj_AliveParent* obj_Player::FindChargeTarget() {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (!actor.canCollide || actor.ethereal || actor.faction == kPlayerFaction) continue;
    if (EdgeDistanceTo(actor) < kRamReach && AngleBetween(angle, DirectionTo(actor)) < kRamAngle)
      return &actor;
  }
  return nullptr;
}

void obj_Player::Ram(obj_AliveParent& target) {
  target.pushedAngle = DirectionTo(target);
  target.MoveBy(Polar(kRamShove, target.pushedAngle));
  target.pushed += chargePush;
  target.stunned += chargeStun;
  // With 40 true damage against a trueArmor of 15, 25 comes off hp. The check keeps armor above
  // the damage from adding life.
  if (const double amount = chargeTrueDamage - target.trueArmor; amount > 0) {
    target.hp -= amount;
    target.damageReceived[kDirectDamage] += amount;
  }
}

void obj_Player::EndCharge() {
  MoveOutOfSolids(TheWorld(), *this, chargeDir, kMaxUnstickDistance);
  charge = false;
  speed = 0;
  // An ethereal body keeps its own protection.
  invulnerable = ethereal;
}

}  // namespace kelvoran
