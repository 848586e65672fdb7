#include "progression/armory/item_details.h"

#include <string>

#include "core/toolkit/glossary.h"

namespace kelvoran {
namespace {

struct DetailRow {
  ItemStat field;
  std::string_view label;
  // In the glossary.
  std::string_view key = {};
  std::string_view unit = {};
  double factor = 1;
  // The row is shown when the value is above this, or for a trait whenever it is not 0.
  double above = 0;
  bool trait = false;
  // The label alone, with no figure after it.
  bool named = false;
  // In place of the glossary's text.
  std::string (*ownInfo)(double value) = nullptr;
};

constexpr DetailRow Special(ItemStat field, std::string_view label, std::string_view key) {
  return {.field = field, .label = label, .key = key, .trait = true, .named = true};
}

std::string TrueArmorInfo(double /*value*/) {
  return "The True-Armor is a special type of armor that is applied to all incoming damage regardless of "
         "it's type, including True-Damage.";
}

std::string SlowerInfo(double value) {
  return "Reduces the enemy speed by a third during " + ShownNumber(value) +
         " seconds minus the enemy Effects-Resist.";
}

// In the order shown.
constexpr DetailRow kRows[] = {
    {.field = &obj_Item::ANKH, .label = "Special: Ankh", .key = "Ankh", .named = true},
    {&obj_Item::STRENGTHBOOST, "Strength Boost: +", "Strength Boost", "%"},
    {&obj_Item::SPEEDBOOST, "Speed Boost: +", "Speed Boost", "%"},
    {&obj_Item::STEALTHBOOST, "Stealth Bonus: +", "Stealth Bonus", "%"},
    {&obj_Item::DAMAGE, "Damage: ", "Damage"},
    {.field = &obj_Item::DAMAGEBOOST,
     .label = "Damage Boost: ",
     .key = "Damage Boost",
     .unit = "%",
     .factor = 10},
    {&obj_Item::SPEED, "Speed: ", "Speed", " attacks/s"},
    {.field = &obj_Item::RANGE, .label = "Range: ", .key = "Range", .above = 2},
    {&obj_Item::ARMORPEN, "Armour Pen: ", "Armor Penetration"},
    {&obj_Item::CRITICAL, "Critical: ", "Critical", "%"},
    {&obj_Item::PUSH, "Push: ", "Push"},
    {&obj_Item::STUN, "Stun: ", "Stun"},
    {&obj_Item::ARMOR, "Armour: ", "Armor"},
    {&obj_Item::EFFECTSRESIST, "Shield Bonus: ", "Shield Bonus"},
    {&obj_Item::AGILITY, "Agility: ", "Agility", "%"},
    {&obj_Item::PROPULSION, "Propulsion: ", "Propulsion", "%"},
    {&obj_Item::HPBOOST, "Hp Bonus: ", "Hp Bonus"},
    {&obj_Item::TRUEDAMAGE, "True Damage: ", "True Damage"},
    {.field = &obj_Item::TRUEARMOR, .label = "True Armor: ", .ownInfo = TrueArmorInfo},
    {&obj_Item::FIREDAMAGE, "Fire Damage: ", "Fire Damage"},
    {&obj_Item::ICEDAMAGE, "Ice Damage: ", "Ice Damage"},
    {&obj_Item::ELECDAMAGE, "Shock Damage: ", "Shock Damage"},
    {&obj_Item::FIRERESIST, "Fire Resistance: ", "Fire Resistance"},
    {&obj_Item::ICERESIST, "Ice Resistance: ", "Ice Resistance"},
    {&obj_Item::ELECRESIST, "Shock Resistance: ", "Shock Resistance"},
    Special(&obj_Item::DISP, "Special: Dispersion", "Dispersion"),
    Special(&obj_Item::MELE, "Special: Mele", "Mele"),
    Special(&obj_Item::SEEKER, "Special: Seeker", "Seeker"),
    Special(&obj_Item::EFFICIENT, "Special: Efficient", "Efficient"),
    {.field = &obj_Item::AOE, .label = "Special: Aoe Damage", .key = "Aoe", .named = true},
    Special(&obj_Item::ERASER, "Special: Eraser", "Eraser"),
    Special(&obj_Item::AMPHIBIOUS, "Special: Amphibious", "Amphibious"),
    Special(&obj_Item::DETECTOR, "Special: Detector", "Detector"),
    Special(&obj_Item::AMBUSHER, "Special: Ambusher", "Ambusher"),
    Special(&obj_Item::IMPONENT, "Special: Imponent", "Imponent"),
    Special(&obj_Item::GUARDIAN, "Special: Guardian", "Guardian"),
    Special(&obj_Item::CAMOUFLAGE, "Special: Camouflage", "Camouflage"),
    Special(&obj_Item::CHARGER, "Special: Charger", "Charger"),
    {&obj_Item::BOUNCER, "Bouncer: ", "Bouncer"},
    {.field = &obj_Item::SLOWER, .label = "Slower: ", .ownInfo = SlowerInfo},
    {&obj_Item::VIRAL, "Viral: ", "Viral"},
    {&obj_Item::ALCHEMICAL, "Alchemical: ", "Alchemical"},
    {&obj_Item::BLINDER, "Blinder: ", "Blinder"},
    {&obj_Item::WEAKENER, "Weakener: ", "Weakener"},
    {&obj_Item::NINJA, "Ninja: ", "Ninja"},
    {&obj_Item::LETHAL, "Lethal: ", "Lethal", "%"},
    {&obj_Item::ASSASIN, "Surprise: ", "Killer"},
    {&obj_Item::HAUNTER, "Haunter: ", "Haunter"},
    {&obj_Item::REAPER, "Reaper: ", "Reaper"},
    {&obj_Item::TEACHER, "Dissector: ", "Dissector"},
    {&obj_Item::LIFESTEAL, "Life Steal: ", "Life Steal"},
    {&obj_Item::HEALER, "Healer: ", "Healer"},
    {&obj_Item::SCENT, "Scent: ", "Scent"},
};

std::string Title(const obj_Item& item) {
  if (item.IsRelic()) {
    switch (item.TYPE) {
      case ItemType::Mele:
        return "Mele Relic";
      case ItemType::Suit:
        return "Suit Relic";
      case ItemType::Hull:
        return "Hull Relic";
      default:
        return "Ranged Relic";
    }
  }
  const std::string& name = item.NAME;
  const std::string strike = item.TYPE == ItemType::Mele ? " ( Mele " : " ( Ranged ";
  switch (item.CASE) {
    case ItemCase::Hull:
      return name + " ( Ship Hull )";
    case ItemCase::Suit:
      return name + " ( Personal Exo Suit )";
    case ItemCase::rUrivoWeapon:
      return name + " ( rUrivo Weapon )";
    case ItemCase::SmallWeapon:
      return name + strike + "personal small weapon )";
    case ItemCase::BigWeapon:
      return name + strike + "personal big weapon )";
    case ItemCase::ShipSmallWeapon:
      return name + strike + "ship small weapon )";
    case ItemCase::ShipBigWeapon:
      return name + strike + "ship big weapon )";
    default:
      return name + strike + ")";
  }
}

bool Shows(const DetailRow& row, double value) { return row.trait ? value != 0 : value > row.above; }

StatLine Line(const DetailRow& row, double value) {
  std::string text(row.label);
  if (!row.named) text += ShownNumber(value * row.factor).append(row.unit);
  return {text, row.ownInfo != nullptr ? row.ownInfo(value) : StatInfo(row.key)};
}

}  // namespace

void DescribeItem(StatSheet& rows, const obj_Item& item, std::string_view titlePrefix) {
  rows.emplace_back();
  rows.push_back({std::string(titlePrefix) + Title(item), ""});
  if (!item.IsRelic()) rows.push_back({"Cost: " + ShownNumber(item.COST) + " scrap", ""});
  rows.push_back({"Level: " + ShownNumber(item.LVL), ""});
  for (const DetailRow& row : kRows) {
    if (Shows(row, item.*row.field)) rows.push_back(Line(row, item.*row.field));
  }
}

}  // namespace kelvoran
