/*
 * Turns the items worn by a character or a ship into the attack slots that the body fights with.
 * The Load functions fetch the worn items and raise the body's stealth for empty slots; the Arm
 * functions then set armor and fill the slots, adding the wielder's skills. Load has to come
 * before Arm, which takes its result and, for a ship, reads the stealth base that Load has raised.
 * The Equip functions arm a body again from the skills in the game state and store which weapon
 * set ended up in hand. Characters and ships share the same steps and differ in their Grip.
 */
#include "actors/items/equipment.h"

#include "actors/items/inventory.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/scores/achievements.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

// How a body holds its weapons.
struct Grip {
  // A weapon reaches its slot's base plus reachPerPoint for each point of RANGE. A big weapon with
  // RANGE 10 reaches 75 + 15 x 10 = 225 for a character and 50 + 20 x 10 = 250 for a ship.
  double smallReach;
  double bigReach;
  double reachPerPoint;
  double fistReach;
  AttackAnimation fistAnimation;
};

constexpr Grip kCharGrip{50, 75, 15, 50, AttackAnimation::Bounce};
constexpr Grip kShipGrip{50, 50, 20, 200, AttackAnimation::Front};

// What its wielder adds to every weapon. The two boosts are a suit's percentages.
struct Prowess {
  // Only borrowed, so a Prowess must not outlive the Skills it was made from.
  const Skills& skills;
  double strengthBoost = 0;
  double speedBoost = 0;
};

// Adds to STEALTHBASE and never resets it, so loading the same body twice counts the bonus for an
// empty slot twice.
std::optional<WornItem> Wear(obj_Player& body, EquipmentSlot slot, double stealthIfEmpty) {
  std::optional<WornItem> item = TheInventory().Worn(slot);
  if (!item) body.STEALTHBASE += stealthIfEmpty;
  return item;
}

EquipedWeapons WearWeapons(obj_Player& body, EquipmentSlot left, EquipmentSlot right, EquipmentSlot big) {
  EquipedWeapons weapons{Wear(body, left, kNoSmallWeaponStealth), Wear(body, right, kNoSmallWeaponStealth),
                         Wear(body, big, kNoBigWeaponStealth)};
  if (weapons.bigWeapon) body.equipedWeapon = WeaponSet::Big;
  return weapons;
}

// Goes through FillSlot like a real weapon, so skills and boosts strengthen it too. At SPEED 2 it
// strikes every half second before those.
obj_Item BareFist(const Grip& grip) {
  obj_Item fist;
  fist.NAME = "Fist";
  fist.SPR = spr_BareFist;
  fist.TYPE = ItemType::Mele;
  fist.ANIMATION = grip.fistAnimation;
  fist.SPEED = 2;
  fist.DAMAGE = fist.PUSH = fist.STUN = 5;
  fist.CRITICAL = 1;
  return fist;
}

void TakeTraits(WeaponTraits& traits, const obj_Item& weapon) {
  traits.dispersion = weapon.DISP;
  traits.eraser = weapon.ERASER;
  traits.aoe = weapon.AOE;
  traits.seeker = weapon.SEEKER;
  traits.bouncer = weapon.BOUNCER;
  traits.viral = weapon.VIRAL;
  traits.slower = weapon.SLOWER;
  traits.blinder = weapon.BLINDER;
  traits.weakener = weapon.WEAKENER;
  traits.haunter = weapon.HAUNTER;
  traits.alchemical = weapon.ALCHEMICAL;
  traits.teacher = weapon.TEACHER;
  traits.ninja = weapon.NINJA;
  traits.reaper = weapon.REAPER;
  traits.assasin = weapon.ASSASIN;
  traits.efficient = weapon.EFFICIENT;
  traits.scent = weapon.SCENT;
}

Harm HarmOf(const obj_Item& weapon) {
  return {.dmg = weapon.DAMAGE,
          .trueDmg = weapon.TRUEDAMAGE,
          .iceDmg = weapon.ICEDAMAGE,
          .fireDmg = weapon.FIREDAMAGE,
          .elecDmg = weapon.ELECDAMAGE,
          .armorPen = weapon.ARMORPEN,
          .lifeSteal = weapon.LIFESTEAL,
          .critical = weapon.CRITICAL,
          .push = weapon.PUSH,
          .stun = weapon.STUN,
          .lethal = weapon.LETHAL};
}

// Strength and speed only tell at close quarters, where most abilities also count double.
void AddProwess(AttackSlot& slot, const Prowess& prowess) {
  // Fire rate is a time between attacks, so speed divides it. Two levels of Speed and a speed
  // boost of 10 give 1 + 0.1 + 0.1 = 1.2, and a wait of 60 becomes 50.
  const auto level = [&](AbilityId ability) { return prowess.skills.AbilityCount(ability); };
  const bool mele = slot.type == AttackType::Mele;
  if (mele) {
    slot.dmg *= 1 + 0.01 * prowess.strengthBoost;
    slot.fireRate /= 1 + 0.05 * level(AbilityId::Speed) + 0.01 * prowess.speedBoost;
  }
  const double factor = mele ? 2 : 1;
  slot.iceDmg += factor * level(AbilityId::Cryo);
  slot.fireDmg += factor * level(AbilityId::Pyro);
  slot.elecDmg += factor * level(AbilityId::Shock);
  slot.lifeSteal += factor * level(AbilityId::Absorb);
  slot.assasin += factor * level(AbilityId::Surprise);
  // Doubled for every attack type, unlike the lines above.
  slot.haunter += 2 * level(AbilityId::Haunt);
}

// Harm and traits are overwritten first, so that AddProwess adds to the weapon's own figures and
// not to those of an earlier filling. AddProwess also needs the type and the fire rate in place.
void FillSlot(AttackSlot& slot, const obj_Item& weapon, double range, const Prowess& prowess) {
  static_cast<Harm&>(slot) = HarmOf(weapon);
  TakeTraits(slot, weapon);
  slot.activeAttack = true;
  slot.onFireRate = 0;
  slot.weaponSprite = weapon.SPR;
  slot.name = weapon.NAME;
  slot.lvl = weapon.LVL;
  slot.type = AttackTypeOf(weapon.TYPE);
  slot.animation = weapon.ANIMATION;
  slot.range = range;
  // Only a damaged record has no speed.
  slot.fireRate = weapon.SPEED > 0 ? kSecond / weapon.SPEED : kSecond;
  AddProwess(slot, prowess);
  // Must follow AddProwess, which may have shortened the fire rate.
  slot.animationRatio = slot.fireRate / 100;
}

// Adds the weapons' armor to what is there, so the caller has to set armor to the suit's or hull's
// share first.
void Arm(obj_Player& body, const EquipedWeapons& weapons, const Grip& grip, const Prowess& prowess) {
  const auto take = [&](int slotIndex, const std::optional<WornItem>& weapon, double reach) {
    AttackSlot& slot = body.slot.at(slotIndex);
    slot.activeAttack = false;
    slot.attackOk = false;
    body.timer.at(slotIndex).Stop();
    if (!weapon) return;
    FillSlot(slot, *weapon, reach + grip.reachPerPoint * weapon->RANGE, prowess);
    body.armor += weapon->ARMOR;
  };
  take(kRightSlot, weapons.rightWeapon, grip.smallReach);
  take(kLeftSlot, weapons.leftWeapon, grip.smallReach);
  take(kBigSlot, weapons.bigWeapon, grip.bigReach);

  // The fist makes nobody armed.
  body.armed = weapons.leftWeapon || weapons.rightWeapon || weapons.bigWeapon;
  // With a big weapon worn, the choice of set is left as it was, so a player who had the small
  // weapons out keeps them.
  if (weapons.bigWeapon) return;
  if (weapons.leftWeapon || weapons.rightWeapon) {
    body.equipedWeapon = WeaponSet::Small;
  } else {
    // The fist takes the big slot, which the calls above have just switched off, and FillSlot
    // switches it on again.
    FillSlot(body.slot[kBigSlot], BareFist(grip), grip.fistReach, prowess);
    body.equipedWeapon = WeaponSet::Big;
  }
}

}  // namespace

CharEquipment LoadEquipedItems(obj_Player& character) {
  using enum EquipmentSlot;
  return {WearWeapons(character, LeftWeapon, RightWeapon, BigWeapon),
          Wear(character, Suit, kNoProtectionStealth)};
}

ShipEquipment LoadEquipedParts(obj_Player& ship) {
  using enum EquipmentSlot;
  return {WearWeapons(ship, ShipLeftWeapon, ShipRightWeapon, ShipBigWeapon),
          Wear(ship, Hull, kNoProtectionStealth)};
}

// Armor is assigned, not added, so that arming again doesn't pile it up.
void ArmCharacter(obj_Player& character, const CharEquipment& equipment, const Skills& skills) {
  const WornItem suit = equipment.suit.value_or(WornItem{});
  character.armor = suit.ARMOR;
  Arm(character, equipment, kCharGrip, {skills, suit.STRENGTHBOOST, suit.SPEEDBOOST});
}

void ArmShip(obj_Player& ship, const ShipEquipment& equipment, const Skills& skills) {
  const WornItem hull = equipment.hull.value_or(WornItem{});
  ship.armor = hull.ARMOR;
  // Built anew from its parts each time, so repeated arming doesn't raise it. STEALTHBASE already
  // holds the bonuses for empty slots.
  ship.stealthLvl = skills.AbilityCount(AbilityId::Shadow) + ship.STEALTHBASE + hull.STEALTHBOOST;
  // A hull gives no strength or speed boost, so both stay 0, but the pilot's abilities still
  // count.
  Arm(ship, equipment, kShipGrip, {skills});
  for (int z = 0; z < kWeaponSlots; ++z) ship.slot[z].animationRatio = ship.slot[z].fireRate / 100;
}

void EquipWeapons(obj_Player& character, const CharEquipment& equipment) {
  character.EndBeams();
  ArmCharacter(character, equipment, TheState());
  // Stored after arming, as Arm may have changed the set: with only small weapons left, it becomes
  // Small.
  TheState().CharEquipedWeapon = character.equipedWeapon;
}

void EquipShipWeapons(obj_Player& ship, const ShipEquipment& equipment) {
  ship.EndBeams();
  ArmShip(ship, equipment, TheState());
  TheState().ShipEquipedWeapon = ship.equipedWeapon;
}

// The player's request to switch. It is refused with a line from the droid if the other set is
// empty, before the achievement, the cooldown or the sound.
void ChangeWeaponsFull(obj_Player& player) {
  const auto holds = [&](int slotIndex) { return static_cast<bool>(player.slot[slotIndex].weaponSprite); };
  if (player.equipedWeapon == WeaponSet::Big && !holds(kRightSlot) && !holds(kLeftSlot)) {
    DroidSays(Situation::BeamOut, "No small weapons currently equiped!");
    return;
  }
  if (player.equipedWeapon == WeaponSet::Small && !holds(kBigSlot)) {
    DroidSays(Situation::BeamOut, "No big weapon currently equiped!");
    return;
  }

  AddAchievement(Achievement::WeaponSwitch);
  if (HudBase* hud = TheStage().GUI.Get()) hud->weaponCln = hud->weaponMaxCln;
  ChangeWeapons(player);
}

// The bare switch, with no check that the other set holds anything. A berserk player hears the
// sound but keeps the present set.
void ChangeWeapons(obj_Player& player) {
  PlayEffect(snd_WeaponSwitch);
  if (player.berserk) return;
  player.equipedWeapon = player.equipedWeapon == WeaponSet::Big ? WeaponSet::Small : WeaponSet::Big;
}

obj_Item LoadDefaultWeapons(int slotIndex) {
  obj_Item weapon;
  weapon.LVL = 1;
  weapon.SPEED = 0.5;
  // The right slot hits for 8, any other index for 4.
  weapon.DAMAGE = slotIndex == kRightSlot ? 8 : 4;
  weapon.RANGE = 50;
  return weapon;
}

}  // namespace kelvoran
