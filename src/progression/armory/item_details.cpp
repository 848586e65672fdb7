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
  // The row is shown when the value is above this.
  double above = 0;
  // A trait that is named without a figure.
  bool special = false;
  // In place of the glossary's text.
  std::string (*ownInfo)(double value) = nullptr;
};

constexpr DetailRow Special(ItemStat field, std::string_view label, std::string_view key = {}) {
  return {.field = field, .label = label, .key = key.empty() ? label : key, .special = true};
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
    Special(&obj_Item::ANKH, "Ankh"),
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
    Special(&obj_Item::DISP, "Dispersion"),
    Special(&obj_Item::MELE, "Mele"),
    Special(&obj_Item::SEEKER, "Seeker"),
    Special(&obj_Item::EFFICIENT, "Efficient"),
    Special(&obj_Item::AOE, "Aoe Damage", "Aoe"),
    Special(&obj_Item::ERASER, "Eraser"),
    Special(&obj_Item::AMPHIBIOUS, "Amphibious"),
    Special(&obj_Item::DETECTOR, "Detector"),
    Special(&obj_Item::AMBUSHER, "Ambusher"),
    Special(&obj_Item::IMPONENT, "Imponent"),
    Special(&obj_Item::GUARDIAN, "Guardian"),
    Special(&obj_Item::CAMOUFLAGE, "Camouflage"),
    Special(&obj_Item::CHARGER, "Charger"),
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

std::string TypeName(ItemType type) {
  switch (type) {
    case ItemType::Mele:
      return "Mele";
    case ItemType::Suit:
      return "Suit";
    case ItemType::Hull:
      return "Hull";
    default:
      return "Ranged";
  }
}

std::string KindName(const obj_Item& item) {
  switch (item.CASE) {
    case ItemCase::Hull:
      return "Ship Hull";
    case ItemCase::Suit:
      return "Personal Exo Suit";
    case ItemCase::rUrivoWeapon:
      return "rUrivo Weapon";
    case ItemCase::SmallWeapon:
      return TypeName(item.TYPE) + " personal small weapon";
    case ItemCase::BigWeapon:
      return TypeName(item.TYPE) + " personal big weapon";
    case ItemCase::ShipSmallWeapon:
      return TypeName(item.TYPE) + " ship small weapon";
    case ItemCase::ShipBigWeapon:
      return TypeName(item.TYPE) + " ship big weapon";
    default:
      return TypeName(item.TYPE);
  }
}

std::string Title(const obj_Item& item) {
  return item.IsRelic() ? TypeName(item.TYPE) + " Relic" : item.NAME + " ( " + KindName(item) + " )";
}

StatLine Line(const DetailRow& row, double value) {
  const std::string label(row.label);
  return {row.special ? "Special: " + label : label + ShownNumber(value * row.factor).append(row.unit),
          row.ownInfo != nullptr ? row.ownInfo(value) : StatInfo(row.key)};
}

}  // namespace

void DescribeItem(StatSheet& rows, const obj_Item& item, std::string_view titlePrefix) {
  rows.emplace_back();
  rows.push_back({std::string(titlePrefix) + Title(item), ""});
  if (!item.IsRelic()) rows.push_back({"Cost: " + ShownNumber(item.COST) + " scrap", ""});
  rows.push_back({"Level: " + ShownNumber(item.LVL), ""});
  for (const DetailRow& row : kRows) {
    if (item.*row.field > row.above) rows.push_back(Line(row, item.*row.field));
  }
}

}  // namespace kelvoran
