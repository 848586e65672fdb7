#pragma once

#include <string>

#include "actors/combat/attack_slot.h"
#include "core/vocabulary.h"

namespace kelvoran {

// How a weapon strikes, or what else the item is. A relic's type is that of the items it fits.
enum class ItemType { None, Mele, Ranged, Suit, Hull };
// Whose it is: the character's, the ship's or the droid's. Addon is a relic.
enum class ItemFamily { None, Equipment, Part, rUrivo, Addon };
// Where it is worn.
enum class ItemCase {
  None,
  SmallWeapon,
  BigWeapon,
  Suit,
  ShipSmallWeapon,
  ShipBigWeapon,
  Hull,
  rUrivoWeapon,
  Addon,
};

// What a weapon brings to its attack slot. Chances are percentages.
struct ItemAttack {
  // Attacks a second.
  double SPEED = 0;
  double DAMAGE = 0;
  // A relic's: every point raises its host's DAMAGE by a tenth.
  double DAMAGEBOOST = 0;
  double CRITICAL = 0;
  // In points, which each wielder turns into a distance of its own.
  double RANGE = 0;
  double ARMORPEN = 0;
  double PUSH = 0;
  double STUN = 0;
  double TRUEDAMAGE = 0;
  double FIREDAMAGE = 0;
  double ICEDAMAGE = 0;
  double ELECDAMAGE = 0;

  double DISP = 0;
  double MELE = 0;
  double SEEKER = 0;
  double AOE = 0;
  double EFFICIENT = 0;
  double ERASER = 0;
  double BOUNCER = 0;

  double HAUNTER = 0;
  double ALCHEMICAL = 0;
  double VIRAL = 0;
  double SLOWER = 0;
  double BLINDER = 0;
  double WEAKENER = 0;
  double SCENT = 0;
  double NINJA = 0;
  double ASSASIN = 0;
  double LETHAL = 0;
  double REAPER = 0;
  double TEACHER = 0;
  double LIFESTEAL = 0;
};

// What an item does for its wearer's body.
struct ItemProtection {
  double ARMOR = 0;
  double TRUEARMOR = 0;
  // Shown as "Shield Bonus", which is what it is.
  double EFFECTSRESIST = 0;
  double HPBOOST = 0;
  double STEALTHBOOST = 0;
  double FIRERESIST = 0;
  double ICERESIST = 0;
  double ELECRESIST = 0;
  // Life a second.
  double HEALER = 0;

  // Percentages.
  double STRENGTHBOOST = 0;
  double SPEEDBOOST = 0;
  double AGILITY = 0;
  double PROPULSION = 0;

  double AMBUSHER = 0;
  double CAMOUFLAGE = 0;
  double CHARGER = 0;
  double AMPHIBIOUS = 0;
  double DETECTOR = 0;
  double IMPONENT = 0;
  double GUARDIAN = 0;
  double ANKH = 0;
};

// A weapon, suit, ship gun, hull, droid chassis or relic. It is a plain value: the Inventory keeps the stored
// one, and everybody else works on a copy. A field's name is its key in the items text.
struct obj_Item : ItemAttack, ItemProtection {
  // With the placeholder pictures.
  obj_Item();

  bool IsRelic() const { return SUPERTYPE == ItemFamily::Addon; }

  // Not looked at yet.
  bool NEW = false;
  // The scrap that it was crafted for.
  double COST = 0;
  double LVL = 0;
  ItemType TYPE = ItemType::None;
  ItemFamily SUPERTYPE = ItemFamily::None;
  ItemCase CASE = ItemCase::None;
  std::string NAME = "none";
  // The design's name, which chooses the pictures.
  std::string SUPERNAME = "none";
  std::string QUOTE = "none";
  AttackAnimation ANIMATION = AttackAnimation::None;

  // On its wearer, from above, in the inventory, and lying on the ground.
  Sprite SPR;
  Sprite TOP;
  Sprite SIDE;
  Sprite ICON;
  // The frame of all four.
  double SPRITEINDEX = 0;
};

// Any of an item's amounts or traits.
using ItemStat = double obj_Item::*;

// Sets the four pictures from CASE, SUPERTYPE and SUPERNAME.
void SetItemSprites(obj_Item& item);

// The attack that a weapon of this type makes.
AttackType AttackTypeOf(ItemType type);

// An equipped item with its relic merged in, and that relic's pictures. Without a relic they are empty.
struct WornItem : obj_Item {
  Sprite addonSprite;
  Sprite addonTop;
  double addonIndex = 0;
};

}  // namespace kelvoran
