/*
 * Writes an item as a section of the items text and reads it back. One table pairs the numeric
 * members with their keys, so loading and saving run through the same rows, while enumerations
 * travel as words. Section builds the names for one index. An index is in use when its SUPERTYPE
 * is a known family other than none. The inventory's size, links and counts are the caller's
 * concern.
 */
#include "actors/items/item_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

using enum MergeRule;

// A numeric member without a row here is neither loaded nor saved. The rows also give the order of
// writing, and COST and LVL must stay the first two, because kLeadingFields cuts the table there.
// Reading goes by key, so it does not depend on the order. The third column is the rule for
// merging a relic into its host.
constexpr ItemField kFields[] = {
    {"COST", &obj_Item::COST, Add},
    {"LVL", &obj_Item::LVL, Keep},
    {"SPRITEINDEX", &obj_Item::SPRITEINDEX, Keep},
    {"SPEED", &obj_Item::SPEED, Add},
    {"ARMOR", &obj_Item::ARMOR, Add},
    {"EFFECTSRESIST", &obj_Item::EFFECTSRESIST, Add},
    {"STRENGTHBOOST", &obj_Item::STRENGTHBOOST, Add},
    {"SPEEDBOOST", &obj_Item::SPEEDBOOST, Add},
    {"STEALTHBOOST", &obj_Item::STEALTHBOOST, Add},
    {"DAMAGE", &obj_Item::DAMAGE, Add},
    {"DAMAGEBOOST", &obj_Item::DAMAGEBOOST, Keep},
    {"CRITICAL", &obj_Item::CRITICAL, Add},
    {"RANGE", &obj_Item::RANGE, Add},
    {"ARMORPEN", &obj_Item::ARMORPEN, Add},
    {"PUSH", &obj_Item::PUSH, Add},
    {"STUN", &obj_Item::STUN, Add},
    {"DISP", &obj_Item::DISP, Grant},
    {"AGILITY", &obj_Item::AGILITY, Add},
    {"PROPULSION", &obj_Item::PROPULSION, Add},
    {"HPBOOST", &obj_Item::HPBOOST, Add},
    {"MELE", &obj_Item::MELE, Keep},
    {"SEEKER", &obj_Item::SEEKER, Grant},
    {"AOE", &obj_Item::AOE, Grant},
    {"EFFICIENT", &obj_Item::EFFICIENT, Grant},
    {"ERASER", &obj_Item::ERASER, Grant},
    {"BOUNCER", &obj_Item::BOUNCER, Grant},
    {"AMBUSHER", &obj_Item::AMBUSHER, Grant},
    {"CAMOUFLAGE", &obj_Item::CAMOUFLAGE, Grant},
    {"CHARGER", &obj_Item::CHARGER, Grant},
    {"AMPHIBIOUS", &obj_Item::AMPHIBIOUS, Grant},
    {"DETECTOR", &obj_Item::DETECTOR, Grant},
    {"IMPONENT", &obj_Item::IMPONENT, Grant},
    {"GUARDIAN", &obj_Item::GUARDIAN, Grant},
    {"TRUEDAMAGE", &obj_Item::TRUEDAMAGE, Add},
    {"TRUEARMOR", &obj_Item::TRUEARMOR, Add},
    {"FIREDAMAGE", &obj_Item::FIREDAMAGE, Add},
    {"FIRERESIST", &obj_Item::FIRERESIST, Add},
    {"ICEDAMAGE", &obj_Item::ICEDAMAGE, Add},
    {"ICERESIST", &obj_Item::ICERESIST, Add},
    {"ELECDAMAGE", &obj_Item::ELECDAMAGE, Add},
    {"ELECRESIST", &obj_Item::ELECRESIST, Add},
    {"HEALER", &obj_Item::HEALER, Add},
    {"ANKH", &obj_Item::ANKH, Keep},
    {"HAUNTER", &obj_Item::HAUNTER, Add},
    {"ALCHEMICAL", &obj_Item::ALCHEMICAL, Add},
    {"VIRAL", &obj_Item::VIRAL, Add},
    {"SLOWER", &obj_Item::SLOWER, Add},
    {"BLINDER", &obj_Item::BLINDER, Add},
    {"WEAKENER", &obj_Item::WEAKENER, Add},
    {"SCENT", &obj_Item::SCENT, Add},
    {"NINJA", &obj_Item::NINJA, Add},
    {"ASSASIN", &obj_Item::ASSASIN, Add},
    {"LETHAL", &obj_Item::LETHAL, Add},
    {"REAPER", &obj_Item::REAPER, Add},
    {"TEACHER", &obj_Item::TEACHER, Add},
    {"LIFESTEAL", &obj_Item::LIFESTEAL, Add},
};

// COST and LVL are written ahead of the names and pictures, the rest after them.
constexpr std::size_t kLeadingFields = 2;

// The stored texts of each enumeration, in its order.
template <std::size_t N>
using Words = std::array<std::string_view, N>;
// A word's position is the enumeration's value: "ranged" is at 2, as ItemType::Ranged is. Moving a
// word would change what stored items mean.
constexpr Words<5> kTypes{"none", "mele", "ranged", "suit", "hull"};
constexpr Words<5> kFamilies{"none", "equipment", "part", "rUrivo", "addon"};
// Follows ItemCase, where Hull comes before rUrivoWeapon, and not the order of EquipmentSlot.
constexpr Words<9> kCases{"none",          "smallWeapon", "bigWeapon",    "suit", "shipSmallWeapon",
                          "shipBigWeapon", "hull",        "rUrivoWeapon", "addon"};
constexpr Words<5> kAnimations{"none", "bounce", "backAndBounce", "front", "back"};

template <class Enum>
std::string_view WordFor(Enum value, std::span<const std::string_view> words) {
  // The index is not checked, so a new enumerator needs its word before an item with it is saved.
  return words[static_cast<std::size_t>(value)];
}

// The section of one index. Each of its keys begins with the section's name.
struct Section {
  explicit Section(int index) : name(Numbered("I", index)) {}

  std::string Key(std::string_view field) const { return name + std::string(field); }

  // The fallback "none" is the first word of each array and also the default of an item's own
  // texts.
  std::string Text(const IniDocument& items, std::string_view field) const {
    return items.ReadText(name, Key(field), "none");
  }
  // A word that is not known reads as none.
  template <class Enum>
  Enum Word(const IniDocument& items, std::string_view field, std::span<const std::string_view> words) const {
    // "suit" is found at position 3 and becomes ItemType::Suit. The enumeration must have a None
    // for the words that are not found.
    const auto word = std::ranges::find(words, Text(items, field));
    return word == words.end() ? Enum::None : static_cast<Enum>(word - words.begin());
  }

  std::string name;
};

}  // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const ItemField> ItemFields() { return kFields; }

// The family alone decides, so an item has to have one to be stored: a record saved with
// ItemFamily::None reads as an empty index.
bool HoldsItem(const IniDocument& items, int index) {
  return Section(index).Word<ItemFamily>(items, "SUPERTYPE", kFamilies) != ItemFamily::None;
}

std::optional<obj_Item> LoadSingleItem(const IniDocument& items, int index) {
  if (!HoldsItem(items, index)) return std::nullopt;

  const Section section(index);
  obj_Item item;
  // Stored as 1 or 0, though any number but zero reads as new.
  item.NEW = items.ReadNumber(section.name, section.Key("NEW")) != 0;
  item.TYPE = section.Word<ItemType>(items, "TYPE", kTypes);
  item.SUPERTYPE = section.Word<ItemFamily>(items, "SUPERTYPE", kFamilies);
  item.CASE = section.Word<ItemCase>(items, "CASE", kCases);
  item.ANIMATION = section.Word<AttackAnimation>(items, "ANIMATION", kAnimations);
  item.NAME = section.Text(items, "NAME");
  item.SUPERNAME = section.Text(items, "SUPERNAME");
  item.QUOTE = section.Text(items, "QUOTE");
  for (const ItemField& field : kFields)
    item.*field.member = items.ReadNumber(section.name, section.Key(field.key));
  // Must come after CASE, SUPERTYPE and SUPERNAME are read, since the pictures are chosen from
  // them and not from the stored numbers.
  SetItemSprites(item);
  return item;
}

// Writes the same set of keys whatever the item is, so a record saved over another leaves none of
// the old values behind.
void SaveSingleItem(IniDocument& items, int index, const obj_Item& item) {
  const Section section(index);
  const auto number = [&](std::string_view field, double value) {
    items.WriteNumber(section.name, section.Key(field), value);
  };
  const auto text = [&](std::string_view field, std::string_view value) {
    items.WriteText(section.name, section.Key(field), value);
  };
  const auto numbers = [&](std::span<const ItemField> fields) {
    for (const ItemField& field : fields) number(field.key, item.*field.member);
  };

  // ATTACHED and the pictures are part of the format, but never read back.
  number("NEW", item.NEW ? 1 : 0);
  // COST and LVL only; the last call writes the remaining rows, so that each row is written once.
  numbers(ItemFields().first(kLeadingFields));
  number("ATTACHED", -1);
  text("TYPE", WordFor(item.TYPE, kTypes));
  text("SUPERTYPE", WordFor(item.SUPERTYPE, kFamilies));
  text("CASE", WordFor(item.CASE, kCases));
  text("NAME", item.NAME);
  text("SUPERNAME", item.SUPERNAME);
  text("QUOTE", item.QUOTE);
  number("SPR", item.SPR.id);
  number("TOP", item.TOP.id);
  number("SIDE", item.SIDE.id);
  number("ICON", item.ICON.id);
  text("ANIMATION", WordFor(item.ANIMATION, kAnimations));
  numbers(ItemFields().subspan(kLeadingFields));
}

// With the section gone, HoldsItem finds no family and the index is free again. Slots and links
// that name it are not touched here; DestroyItem releases them beforehand.
void EraseItemFromIni(IniDocument& items, int index) { items.DeleteSection(Section(index).name); }

}  // namespace kelvoran
