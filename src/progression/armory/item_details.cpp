/*
 * Turns an item's record into lines of text, driven by a table with a row for each stat that can
 * be shown. DescribeItem appends the heading lines, then walks the table in order: Shows decides
 * whether the item's value deserves a line, and Line builds its text and its help. A further stat
 * needs only a row in the table, and the build stops if that row has no help text.
 */
#include "progression/armory/item_details.h"

#include <optional>
#include <string>

#include "core/toolkit/glossary.h"

namespace kelvoran {
namespace {

// The defaults suit a plain figure: shown when above 0, unscaled and without a unit. A row that
// differs sets only the fields it needs.
struct DetailRow {
  ItemStat field;
  std::string_view label;
  // In the glossary.
  std::optional<Gloss> key = std::nullopt;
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

// For flags: the value decides only whether the row is there, and is never printed.
constexpr DetailRow Special(ItemStat field, std::string_view label, Gloss key) {
  return {.field = field, .label = label, .key = key, .trait = true, .named = true};
}

std::string TrueArmorInfo(double /*value*/) {
  return "The True-Armor is a special type of armor that is applied to all incoming damage regardless of "
         "it's type, including True-Damage.";
}

// This help contains the item's own value, which is why ownInfo is a function and not a fixed
// text.
std::string SlowerInfo(double value) {
  return "Reduces the enemy speed by a third during " + ShownNumber(value) +
         " seconds minus the enemy Effects-Resist.";
}

// In the order shown.
constexpr DetailRow kRows[] = {
    {.field = &obj_Item::ANKH, .label = "Special: Ankh", .key = Gloss::Ankh, .named = true},
    {&obj_Item::STRENGTHBOOST, "Strength Boost: +", Gloss::StrengthBoost, "%"},
    {&obj_Item::SPEEDBOOST, "Speed Boost: +", Gloss::SpeedBoost, "%"},
    {&obj_Item::STEALTHBOOST, "Stealth Bonus: +", Gloss::StealthBonus, "%"},
    {&obj_Item::DAMAGE, "Damage: ", Gloss::Damage},
    {.field = &obj_Item::DAMAGEBOOST,
     .label = "Damage Boost: ",
     .key = Gloss::DamageBoost,
     .unit = "%",
     .factor = 10},
    {&obj_Item::SPEED, "Speed: ", Gloss::Speed, " attacks/s"},
    {.field = &obj_Item::RANGE, .label = "Range: ", .key = Gloss::Range, .above = 2},
    {&obj_Item::ARMORPEN, "Armour Pen: ", Gloss::ArmorPenetration},
    {&obj_Item::CRITICAL, "Critical: ", Gloss::Critical, "%"},
    {&obj_Item::PUSH, "Push: ", Gloss::Push},
    {&obj_Item::STUN, "Stun: ", Gloss::Stun},
    {&obj_Item::ARMOR, "Armour: ", Gloss::Armor},
    {&obj_Item::EFFECTSRESIST, "Shield Bonus: ", Gloss::ShieldBonus},
    {&obj_Item::AGILITY, "Agility: ", Gloss::Agility, "%"},
    {&obj_Item::PROPULSION, "Propulsion: ", Gloss::Propulsion, "%"},
    {&obj_Item::HPBOOST, "Hp Bonus: ", Gloss::HpBonus},
    {&obj_Item::TRUEDAMAGE, "True Damage: ", Gloss::TrueDamage},
    {.field = &obj_Item::TRUEARMOR, .label = "True Armor: ", .ownInfo = TrueArmorInfo},
    {&obj_Item::FIREDAMAGE, "Fire Damage: ", Gloss::FireDamage},
    {&obj_Item::ICEDAMAGE, "Ice Damage: ", Gloss::IceDamage},
    {&obj_Item::ELECDAMAGE, "Shock Damage: ", Gloss::ShockDamage},
    {&obj_Item::FIRERESIST, "Fire Resistance: ", Gloss::FireResistance},
    {&obj_Item::ICERESIST, "Ice Resistance: ", Gloss::IceResistance},
    {&obj_Item::ELECRESIST, "Shock Resistance: ", Gloss::ShockResistance},
    Special(&obj_Item::DISP, "Special: Dispersion", Gloss::Dispersion),
    Special(&obj_Item::MELE, "Special: Mele", Gloss::Mele),
    Special(&obj_Item::SEEKER, "Special: Seeker", Gloss::Seeker),
    Special(&obj_Item::EFFICIENT, "Special: Efficient", Gloss::Efficient),
    {.field = &obj_Item::AOE, .label = "Special: Aoe Damage", .key = Gloss::Aoe, .named = true},
    Special(&obj_Item::ERASER, "Special: Eraser", Gloss::Eraser),
    Special(&obj_Item::AMPHIBIOUS, "Special: Amphibious", Gloss::Amphibious),
    Special(&obj_Item::DETECTOR, "Special: Detector", Gloss::Detector),
    Special(&obj_Item::AMBUSHER, "Special: Ambusher", Gloss::Ambusher),
    Special(&obj_Item::IMPONENT, "Special: Imponent", Gloss::Imponent),
    Special(&obj_Item::GUARDIAN, "Special: Guardian", Gloss::Guardian),
    Special(&obj_Item::CAMOUFLAGE, "Special: Camouflage", Gloss::Camouflage),
    Special(&obj_Item::CHARGER, "Special: Charger", Gloss::Charger),
    {&obj_Item::BOUNCER, "Bouncer: ", Gloss::Bouncer},
    {.field = &obj_Item::SLOWER, .label = "Slower: ", .ownInfo = SlowerInfo},
    {&obj_Item::VIRAL, "Viral: ", Gloss::Viral},
    {&obj_Item::ALCHEMICAL, "Alchemical: ", Gloss::Alchemical},
    {&obj_Item::BLINDER, "Blinder: ", Gloss::Blinder},
    {&obj_Item::WEAKENER, "Weakener: ", Gloss::Weakener},
    {&obj_Item::NINJA, "Ninja: ", Gloss::Ninja},
    {&obj_Item::LETHAL, "Lethal: ", Gloss::Lethal, "%"},
    {&obj_Item::ASSASIN, "Surprise: ", Gloss::Killer},
    {&obj_Item::HAUNTER, "Haunter: ", Gloss::Haunter},
    {&obj_Item::REAPER, "Reaper: ", Gloss::Reaper},
    {&obj_Item::TEACHER, "Dissector: ", Gloss::Dissector},
    {&obj_Item::LIFESTEAL, "Life Steal: ", Gloss::LifeSteal},
    {&obj_Item::HEALER, "Healer: ", Gloss::Healer},
    {&obj_Item::SCENT, "Scent: ", Gloss::Scent},
};

// Every row has its help text.
constexpr bool EveryRowIsExplained() {
  // Line reads the glossary through key.value() when ownInfo is null, and that throws on an empty
  // key. Checking the table at compile time keeps that from happening while the game runs.
  for (const DetailRow& row : kRows) {
    if (!row.key && row.ownInfo == nullptr) return false;
  }
  return true;
}
static_assert(EveryRowIsExplained());

std::string Title(const obj_Item& item) {
  // A relic's NAME and CASE play no part in its title. TYPE alone decides, and whatever is not
  // Mele, Suit or Hull reads as ranged.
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
  // Opens a bracket that the weapon cases below close: a Mele item named Blade in SmallWeapon
  // becomes "Blade ( Mele personal small weapon )". The hull, suit and rUrivoWeapon titles leave
  // it out.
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

// The limit itself is not enough for a plain row: RANGE has 2 as its limit, so 2 stays hidden and
// 3 is shown. A trait of -1 is shown, while a plain stat of -1 is not.
bool Shows(const DetailRow& row, double value) { return row.trait ? value != 0 : value > row.above; }

StatLine Line(const DetailRow& row, double value) {
  std::string text(row.label);
  // The factor touches only the printed figure, since Shows has tested the raw value: a
  // DAMAGEBOOST of 2 is printed as 20%.
  if (!row.named) text += ShownNumber(value * row.factor).append(row.unit);
  return {text, row.ownInfo != nullptr ? row.ownInfo(value) : StatInfo(row.key.value())};
}

}  // namespace

void DescribeItem(StatSheet& rows, const obj_Item& item, std::string_view titlePrefix) {
  // Parts this block from the one above when an item and its relic are listed together. The
  // panel's first scroll also counts on it: after its two blank rows this is row 2, which puts the
  // first title in row 3.
  rows.emplace_back();
  // An empty second text means that the line has no help, so the panel draws no info dot beside
  // it.
  rows.push_back({std::string(titlePrefix) + Title(item), ""});
  if (!item.IsRelic()) rows.push_back({"Cost: " + ShownNumber(item.COST) + " scrap", ""});
  rows.push_back({"Level: " + ShownNumber(item.LVL), ""});
  for (const DetailRow& row : kRows) {
    // The table holds pointers to members, so the same row reads its stat from whichever record is
    // passed in.
    if (Shows(row, item.*row.field)) rows.push_back(Line(row, item.*row.field));
  }
}

}  // namespace kelvoran
