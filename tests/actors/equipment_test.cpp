/*
 * Checks how worn items and learned abilities are combined into a body's attack slots, armour and
 * stealth. The first two tests hand made-up gear straight to ArmCharacter and ArmShip. The last
 * two craft into the running game's inventory, load the gear with LoadEquipedItems and put it on
 * with EquipWeapons. What was crafted stays there, so later bodies in a test find it too.
 */
#include "actors/items/equipment.h"

#include <gtest/gtest.h>

#include "actors/items/crafting_order.h"
#include "actors/items/inventory.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/hud_base.h"
#include "support/play.h"

namespace kelvoran {
namespace {

WornItem Weapon(ItemType type) {
  WornItem weapon;
  weapon.TYPE = type;
  weapon.SPEED = 2;
  weapon.RANGE = 4;
  weapon.DAMAGE = 10;
  weapon.ARMOR = 3;
  weapon.ICEDAMAGE = weapon.LIFESTEAL = weapon.ASSASIN = weapon.HAUNTER = 1;
  return weapon;
}

WornItem Protection() {
  WornItem item;
  item.ARMOR = 7;
  item.STRENGTHBOOST = 50;
  item.SPEEDBOOST = 10;
  item.STEALTHBOOST = 5;
  return item;
}

// The counts differ from one another, so reading one ability in place of another changes a figure.
Skills Learned() {
  Skills skills;
  skills.Ability(AbilityId::Speed).AbilityCount = 4;
  skills.Ability(AbilityId::Cryo).AbilityCount = 3;
  skills.Ability(AbilityId::Absorb).AbilityCount = 2;
  skills.Ability(AbilityId::Surprise).AbilityCount = 5;
  skills.Ability(AbilityId::Haunt).AbilityCount = 1;
  skills.Ability(AbilityId::Shadow).AbilityCount = 6;
  return skills;
}

struct Figures {
  double range, dmg, fireRate, iceDmg, lifeSteal, assasin, haunter;
};

void ExpectSlot(const AttackSlot& slot, const Figures& expected) {
  EXPECT_TRUE(slot.activeAttack);
  EXPECT_DOUBLE_EQ(slot.range, expected.range);
  EXPECT_DOUBLE_EQ(slot.dmg, expected.dmg);
  EXPECT_DOUBLE_EQ(slot.fireRate, expected.fireRate);
  EXPECT_DOUBLE_EQ(slot.animationRatio, expected.fireRate / 100);
  EXPECT_DOUBLE_EQ(slot.iceDmg, expected.iceDmg);
  EXPECT_DOUBLE_EQ(slot.lifeSteal, expected.lifeSteal);
  EXPECT_DOUBLE_EQ(slot.assasin, expected.assasin);
  EXPECT_DOUBLE_EQ(slot.haunter, expected.haunter);
}

TEST(Equipping, FoldsTheSuitAndTheAbilitiesIntoEachWeapon) {
  // The order is left, right, big, so the left hand is empty and its slot must stay inactive.
  const EquipedWeapons weapons{{}, Weapon(ItemType::Ranged), Weapon(ItemType::Mele)};
  obj_Player character;
  obj_Player ship;
  // The second time is the end of a berserk, and must come to the same.
  for (int time = 0; time < 2; ++time) {
    ArmCharacter(character, {weapons, Protection()}, Learned());
    ExpectSlot(character.slot[kRightSlot], {110, 10, 12, 4, 3, 6, 3});
    // The big weapon counts the ice, life steal and surprise abilities twice: ice is 1 + 2 * 3 =
    // 7, where the right hand has 1 + 3 = 4. The suit's strength of 50 percent lifts its damage
    // from 10 to 15 but leaves the ranged weapon at 10.
    ExpectSlot(character.slot[kBigSlot], {135, 15, 12 / 1.3, 7, 5, 11, 3});
    EXPECT_FALSE(character.slot[kLeftSlot].activeAttack);
    // The suit's 7 and 3 from each of the two weapons.
    EXPECT_EQ(character.armor, 13);
    EXPECT_TRUE(character.armed);

    ArmShip(ship, {weapons, Protection()}, Learned());
    ExpectSlot(ship.slot[kRightSlot], {130, 10, 12, 4, 3, 6, 3});
    ExpectSlot(ship.slot[kBigSlot], {130, 10, 10, 7, 5, 11, 3});
    EXPECT_EQ(ship.stealthLvl, 12);
  }
}

TEST(Equipping, ABodyWithoutWeaponsFightsWithItsFist) {
  obj_Player character;
  ArmCharacter(character, {{}, Protection()}, Learned());
  // The fist adds nothing to the traits, so these are the doubled abilities alone, as in 2 * 3 = 6
  // for ice.
  ExpectSlot(character.slot[kBigSlot], {50, 7.5, 12 / 1.3, 6, 4, 10, 2});
  EXPECT_EQ(character.slot[kBigSlot].weaponSprite, spr_BareFist);
  EXPECT_EQ(character.equipedWeapon, WeaponSet::Big);
  EXPECT_FALSE(character.armed);

  obj_Player ship;
  ArmShip(ship, {}, {});
  ExpectSlot(ship.slot[kBigSlot], {200, 5, 12, 0, 0, 0, 0});
}

TEST(Equipping, EmptySlotsGiveStealthAndOnlyAFilledSetCanBeTakenUp) {
  const EmptyRoom room(rm_Planet);
  auto& hud = TheWorld().Create<HudBase>({});
  TheStage().GUI = &hud;
  // Starting from 0, a countdown set by a change of weapons shows in the checks below.
  hud.weaponCln = 0;
  TheState().RefinedScrap = 5000;
  const auto dress = [](obj_Player& body) { EquipWeapons(body, LoadEquipedItems(body)); };

  obj_Player bare;
  dress(bare);
  ChangeWeaponsFull(bare);
  EXPECT_EQ(bare.STEALTHBASE, 17);
  EXPECT_EQ(bare.equipedWeapon, WeaponSet::Big);

  TheInventory().Craft(CraftingOrder(TemplatesOf(CraftKind::SmallWeapon).front()));
  obj_Player light;
  dress(light);
  ChangeWeaponsFull(light);
  // The first weapon takes 2 off the stealth of a bare body, 17 down to 15.
  EXPECT_EQ(light.STEALTHBASE, 15);
  EXPECT_EQ(light.equipedWeapon, WeaponSet::Small);
  EXPECT_EQ(hud.weaponCln, 0);

  TheInventory().Craft(CraftingOrder(TemplatesOf(CraftKind::BigWeapon).front()));
  obj_Player heavy;
  dress(heavy);
  EXPECT_EQ(TheState().CharEquipedWeapon, WeaponSet::Big);
  // Berserk holds the body to its current set; once it is over, the same call swaps to the small
  // one.
  heavy.berserk = true;
  ChangeWeaponsFull(heavy);
  EXPECT_EQ(heavy.equipedWeapon, WeaponSet::Big);
  EXPECT_EQ(hud.weaponCln, hud.weaponMaxCln);
  heavy.berserk = false;
  ChangeWeaponsFull(heavy);
  EXPECT_EQ(heavy.equipedWeapon, WeaponSet::Small);
}

TEST(Equipping, ASuitAloneLeavesTheFistAndARelicTellsOnlyInTheSlot) {
  const EmptyRoom room(rm_Planet);
  TheState().RefinedScrap = 5000;
  TheState().Crystal = 100;
  const auto dress = [](obj_Player& body) { EquipWeapons(body, LoadEquipedItems(body)); };

  TheInventory().Craft(CraftingOrder(TemplatesOf(CraftKind::Suit).front()));
  obj_Player suited;
  dress(suited);
  // A bare body has 17, so the suit costs 8.
  EXPECT_EQ(suited.STEALTHBASE, 9);
  EXPECT_EQ(suited.slot[kBigSlot].name, "Fist");
  EXPECT_EQ(suited.equipedWeapon, WeaponSet::Big);

  // A katana of damage 10, and a relic that boosts it by two tenths.
  TheInventory().Unequip(0);
  TheInventory().Craft(CraftingOrder(TemplateOf(5)));
  obj_Item relic;
  relic.SUPERTYPE = ItemFamily::Addon;
  relic.CASE = ItemCase::Addon;
  relic.TYPE = ItemType::Mele;
  relic.DAMAGEBOOST = 2;
  relic.STUN = 20;
  ASSERT_TRUE(TheInventory().Attach(TheInventory().Store(relic).value(), 1));
  // A boost written back into the stored item would make the second look 14.4 instead of 12.
  for (int look = 0; look < 2; ++look) {
    obj_Player armed;
    dress(armed);
    EXPECT_DOUBLE_EQ(armed.slot[kBigSlot].dmg, 12);
    EXPECT_DOUBLE_EQ(armed.slot[kBigSlot].stun, TheInventory().Item(1)->STUN + 20);
  }
  EXPECT_EQ(TheInventory().Item(1)->DAMAGE, 10);
}

}  // namespace
}  // namespace kelvoran
