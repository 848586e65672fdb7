/*
 * Crafts all 39 designs through the workshop's screen in one session and compares the template,
 * the price, the slot and the saved record of each with a second table kept here. For each row the
 * test taps the tab, the kind and the name, checks the template that this chose, crafts it with
 * two taps and then reads the item back from the items save. Scrap, inventory and worn gear carry
 * over from one design to the next, so the expected scrap and the count of crafts per case are
 * running values, and the order of the table matters. A second test needs no screen and asks for
 * the help text of each stat and trait.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "actors/items/crafting_templates.h"
#include "actors/items/inventory.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/glossary.h"
#include "progression/workshop/workshop_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// The catalogue as the designer wrote it down, kept apart from the game's own table so that a slip in either
// shows. Rows are "stat start factor", the main stat first.
struct DesignRow {
  // The number that TemplateOf takes. The table is grouped by tab and kind, so a row's position
  // says nothing about its number.
  int DISCID;
  std::string_view name;
  std::string_view tab;
  // Empty where the tab lists its designs directly, as rUrivo does; the test then skips the tap on
  // a kind.
  std::string_view kind;
  // Picks the expected slot as well as being compared with the record, so it must be one of the
  // keys in ExpectedSlot.
  std::string_view CASE;
  std::string_view TYPE;
  std::string_view ANIMATION;
  std::string_view special;
  // What the record holds under the key named by special, such as 100 under AOE for the Nuker. The
  // other special keys must read 0.
  double specialValue;
  // Compared with the template's rows by position, so the order counts as well as the contents.
  std::vector<std::string_view> rows;
};

// clang-format off
const DesignRow kCatalogue[] = {
    {5, "Katana", "Personal Gear", "Big Weapon", "bigWeapon", "mele", "bounce", "MELE", 1, {"Speed 10 0.125", "Damage 10 1", "Push 10 1", "Critical 10 1"}},
    {6, "Maul", "Personal Gear", "Big Weapon", "bigWeapon", "mele", "bounce", "MELE", 1, {"Stun 10 1.25", "Damage 10 1", "Speed 10 0.1", "Push 10 1"}},
    {7, "Halberd", "Personal Gear", "Big Weapon", "bigWeapon", "mele", "bounce", "MELE", 1, {"Damage 10 1.25", "Speed 10 0.1", "Critical 10 1", "Stun 10 1"}},
    {8, "Drill", "Personal Gear", "Big Weapon", "bigWeapon", "mele", "front", "MELE", 1, {"Critical 10 1.5", "Speed 10 0.1", "Damage 10 1", "Armor 10 1"}},
    {9, "Rifle", "Personal Gear", "Big Weapon", "bigWeapon", "ranged", "front", "SEEKER", 1, {"Speed 10 0.125", "Range 10 1", "Damage 10 1", "Stun 10 1"}},
    {10, "Blaster", "Personal Gear", "Big Weapon", "bigWeapon", "mele", "front", "ERASER", 1, {"Damage 10 1.25", "Speed 10 0.1", "Range 10 1", "Push 10 1"}},
    {11, "Cannon", "Personal Gear", "Big Weapon", "bigWeapon", "ranged", "front", "DISP", 1, {"Damage 10 1.25", "Range 10 1", "Speed 10 0.1", "Push 10 1"}},
    {12, "Machete", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "bounce", "MELE", 1, {"Speed 10 0.125", "Damage 5 1", "Push 5 1", "Critical 5 1"}},
    {13, "Hammer", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "bounce", "MELE", 1, {"Stun 5 1.25", "Damage 5 1", "Speed 10 0.1", "Push 5 1"}},
    {14, "Axe", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "bounce", "MELE", 1, {"Damage 5 1.25", "Speed 10 0.1", "Critical 5 1", "Stun 5 1"}},
    {15, "Fist", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "bounce", "MELE", 1, {"Push 5 1.25", "Speed 10 0.1", "Damage 5 1", "Armor 5 1"}},
    {16, "Gun", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "front", "ERASER", 1, {"Damage 5 1.25", "Range 5 1", "Push 5 1", "Speed 10 0.1"}},
    {17, "SMG", "Personal Gear", "Small Weapon", "smallWeapon", "ranged", "front", "SEEKER", 1, {"Speed 10 0.125", "Range 5 1", "Damage 5 1", "Stun 5 1"}},
    {18, "Shotgun", "Personal Gear", "Small Weapon", "smallWeapon", "ranged", "front", "DISP", 1, {"Damage 5 1", "Range 5 1", "Speed 10 0.1", "Push 5 1"}},
    {19, "Shield", "Personal Gear", "Small Weapon", "smallWeapon", "mele", "front", "MELE", 1, {"Armor 5 1.25", "Speed 10 0.1", "Stun 5 1", "Shield Bonus 5 5"}},
    {0, "Snake", "Personal Gear", "Exo-Suit", "suit", "suit", "bounce", "CAMOUFLAGE", 1, {"Stealth Bonus 5 1.25", "Speed Boost 5 0.5", "Shield Bonus 5 5", "Armor 5 1", "Hp Bonus 5 5"}},
    {1, "Panther", "Personal Gear", "Exo-Suit", "suit", "suit", "bounce", "DETECTOR", 1, {"Strength Boost 5 1.25", "Speed Boost 5 0.5", "Shield Bonus 5 5", "Stealth Bonus 5 1", "Hp Bonus 5 5"}},
    {2, "Tiguer", "Personal Gear", "Exo-Suit", "suit", "suit", "bounce", "AMBUSHER", 1, {"Speed Boost 5 0.625", "Shield Bonus 5 5", "Strength Boost 5 1", "Armor 5 1", "Stealth Bonus 5 1"}},
    {3, "Lion", "Personal Gear", "Exo-Suit", "suit", "suit", "bounce", "GUARDIAN", 1, {"Armor 5 1.25", "Strength Boost 5 1", "Speed Boost 5 0.5", "Shield Bonus 5 5", "Hp Bonus 5 5"}},
    {4, "Kraken", "Personal Gear", "Exo-Suit", "suit", "suit", "bounce", "AMPHIBIOUS", 1, {"Shield Bonus 5 6.25", "Armor 5 1", "Strength Boost 5 1", "Stealth Bonus 5 1", "Hp Bonus 5 5"}},
    {29, "Lance", "Ship Parts", "Big Gun", "shipBigWeapon", "mele", "front", "ERASER", 1, {"Stun 10 1.25", "Damage 10 1", "Speed 10 0.1", "Range 10 1", "Critical 10 1"}},
    {30, "Hunter", "Ship Parts", "Big Gun", "shipBigWeapon", "ranged", "front", "SEEKER", 1, {"Range 10 1.25", "Speed 10 0.1", "Damage 10 1", "Critical 10 1", "Stun 10 1"}},
    {31, "Nuker", "Ship Parts", "Big Gun", "shipBigWeapon", "ranged", "front", "AOE", 100, {"Speed 10 0.125", "Damage 10 1", "Range 10 1", "Stun 10 1", "Push 10 1"}},
    {32, "Dragon", "Ship Parts", "Big Gun", "shipBigWeapon", "ranged", "front", "DISP", 1, {"Damage 10 1.25", "Speed 10 0.1", "Range 10 1", "Push 10 1", "Stun 10 1"}},
    {25, "Beam", "Ship Parts", "Small gun", "shipSmallWeapon", "mele", "front", "ERASER", 1, {"Stun 5 1.25", "Damage 5 1", "Speed 10 0.1", "Range 10 1", "Critical 5 1"}},
    {26, "Bomber", "Ship Parts", "Small gun", "shipSmallWeapon", "ranged", "front", "AOE", 50, {"Speed 10 0.125", "Damage 5 1", "Range 10 1", "Stun 5 1", "Push 5 1"}},
    {27, "Seeker", "Ship Parts", "Small gun", "shipSmallWeapon", "ranged", "front", "SEEKER", 1, {"Range 10 1.25", "Speed 10 0.1", "Damage 5 1", "Critical 5 1", "Stun 5 1"}},
    {28, "Avalanche", "Ship Parts", "Small gun", "shipSmallWeapon", "ranged", "front", "DISP", 1, {"Damage 5 1.25", "Speed 10 0.1", "Range 10 1", "Push 5 1", "Stun 5 1"}},
    {20, "Ghost", "Ship Parts", "Hull", "hull", "hull", "bounce", "CAMOUFLAGE", 1, {"Stealth Bonus 5 1.25", "Hp Bonus 5 5", "Agility 5 0.5", "Propulsion 5 0.5", "Shield Bonus 5 5"}},
    {21, "Shark", "Ship Parts", "Hull", "hull", "hull", "bounce", "AMBUSHER", 1, {"Propulsion 5 0.625", "Agility 5 0.5", "Shield Bonus 5 5", "Armor 5 1", "Stealth Bonus 5 1"}},
    {22, "Titan", "Ship Parts", "Hull", "hull", "hull", "bounce", "GUARDIAN", 1, {"Armor 5 1.25", "Propulsion 5 0.5", "Agility 5 0.5", "Shield Bonus 5 5", "Hp Bonus 5 5"}},
    {23, "Trek", "Ship Parts", "Hull", "hull", "hull", "bounce", "DETECTOR", 1, {"Agility 5 0.625", "Propulsion 5 0.5", "Armor 5 1", "Hp Bonus 5 5", "Shield Bonus 5 5"}},
    {24, "Falcon", "Ship Parts", "Hull", "hull", "hull", "bounce", "AMPHIBIOUS", 1, {"Hp Bonus 5 6.25", "Agility 5 0.5", "Propulsion 5 0.5", "Armor 5 1", "Stealth Bonus 5 1"}},
    {35, "Harpoon", "rUrivo", "", "rUrivoWeapon", "ranged", "front", "SEEKER", 1, {"Stun 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
    {33, "Apple", "rUrivo", "", "rUrivoWeapon", "ranged", "front", "AOE", 1, {"Push 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
    {34, "Ray", "rUrivo", "", "rUrivoWeapon", "mele", "front", "ERASER", 1, {"Critical 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
    {36, "USB", "rUrivo", "", "rUrivoWeapon", "ranged", "front", "SEEKER", 1, {"Push 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
    {37, "Mini", "rUrivo", "", "rUrivoWeapon", "mele", "front", "ERASER", 1, {"Stun 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
    {38, "Chip", "rUrivo", "", "rUrivoWeapon", "ranged", "front", "AOE", 1, {"Critical 10 1.25", "Speed 10 0.1", "Range 10 1", "Damage 10 1"}},
};
// clang-format on

// Where each stat of the sheet lands in the record.
const std::map<std::string, std::string, std::less<>> kStatKeys{
    {"Speed", "SPEED"},
    {"Armor", "ARMOR"},
    {"Speed Boost", "SPEEDBOOST"},
    {"Strength Boost", "STRENGTHBOOST"},
    {"Shield Bonus", "EFFECTSRESIST"},
    {"Stealth Bonus", "STEALTHBOOST"},
    {"Damage", "DAMAGE"},
    {"Range", "RANGE"},
    {"Critical", "CRITICAL"},
    {"Push", "PUSH"},
    {"Stun", "STUN"},
    {"Propulsion", "PROPULSION"},
    {"Agility", "AGILITY"},
    {"Hp Bonus", "HPBOOST"},
};

// The record keys of the specials. EFFICIENT, IMPONENT and CHARGER belong to no design in the
// table, so they are expected to be 0 in all the records.
constexpr std::string_view kSpecials[] = {"DISP",     "SEEKER",     "AOE",      "EFFICIENT", "ERASER",
                                          "MELE",     "AMPHIBIOUS", "DETECTOR", "AMBUSHER",  "IMPONENT",
                                          "GUARDIAN", "CAMOUFLAGE", "CHARGER"};

// One row of the table taken apart. The stat is a copy, so it can be compared with both the
// template's name and the keys of kStatKeys.
struct ParsedRow {
  std::string stat;
  int start;
  double factor;
};

// Splits from the right, because the stat's name may itself contain a space. In "Shield Bonus 5
// 6.25" the last space is at 14 and the one before it at 12, which gives "Shield Bonus", 5 and
// 6.25. A row must have both numbers, each after a single space.
ParsedRow Parse(std::string_view row) {
  const std::size_t factorAt = row.rfind(' ');
  const std::size_t startAt = row.rfind(' ', factorAt - 1);
  // The text handed to stoi still holds the factor, as in "5 6.25"; stoi stops at the space and
  // returns 5.
  return {std::string(row.substr(0, startAt)), std::stoi(std::string(row.substr(startAt + 1))),
          std::stod(std::string(row.substr(factorAt + 1)))};
}

// The slot that the newest craft of the case went to, given the crafts of that case before it.
EquipmentSlot ExpectedSlot(std::string_view itemCase, int before) {
  using enum EquipmentSlot;
  // Each pair holds the slot for the first craft of a case and the slot for the ones after it.
  // They differ only for the two kinds of small weapon, which fill the right hand or side first
  // and then keep going to the left.
  const std::map<std::string_view, std::pair<EquipmentSlot, EquipmentSlot>> slots{
      {"smallWeapon", {RightWeapon, LeftWeapon}},
      {"shipSmallWeapon", {ShipRightWeapon, ShipLeftWeapon}},
      {"rUrivoWeapon", {rUrivoWeapon, rUrivoWeapon}},
      {"shipBigWeapon", {ShipBigWeapon, ShipBigWeapon}},
      {"hull", {Hull, Hull}},
      {"bigWeapon", {BigWeapon, BigWeapon}},
      {"suit", {Suit, Suit}}};
  // A case that is not in the map makes at() throw, so a misspelt CASE in the table ends the test
  // instead of passing unnoticed.
  const auto& [first, later] = slots.at(itemCase);
  return before == 0 ? first : later;
}

// A session that starts in the workshop with nothing left to research and ample scrap, so that no
// craft in the long run is refused.
class WorkshopCatalogue : public Play {
 public:
  WorkshopCatalogue()
      : Play({.prepare =
                  [](GameState& state) {
                    state.DiscoveredItem.fill(true);
                    // The starting levels of the 39 designs add up to 1310, which at 20 scrap a
                    // level comes to 26200, so this covers the whole catalogue.
                    state.RefinedScrap = 100000;
                  },
              .room = rm_Workshop}) {
    Step();
  }

  // The ASSERT leaves only this function when it fails: the test is marked as failed but runs on
  // to its next line.
  void Hit(std::string_view text) { ASSERT_TRUE(TapText(text)) << text; }
};

TEST(WorkshopCatalogue, EveryDesignCraftsOnTheScreenIntoTheSlotOfItsKind) {
  // Guards the other direction: the loop below visits only the rows written here, so a template
  // added to the game without a row would otherwise go unchecked.
  ASSERT_EQ(std::size(kCatalogue), AllTemplates().size());
  WorkshopCatalogue workshop;
  // Counts the crafts by CASE, not by tab or kind. A case seen for the first time starts at 0
  // through operator[].
  std::map<std::string_view, int> craftedOfCase;
  double scrap = TheState().RefinedScrap;
  for (const DesignRow& expected : kCatalogue) {
    SCOPED_TRACE(expected.name);
    const CraftingTemplate& design = TemplateOf(expected.DISCID);
    EXPECT_EQ(design.name, expected.name);

    workshop.Hit(expected.tab);
    if (!expected.kind.empty()) workshop.Hit(expected.kind);
    workshop.Hit(expected.name);
    ASSERT_TRUE(TheWorkshop().chosen);
    // Compares addresses, so the sheet must refer to the very template that TemplateOf returns and
    // not to an equal copy.
    ASSERT_EQ(&TheWorkshop().chosen->Design(), &design);

    // With no points bought, the item's level is the sum of its rows' starts. The Katana has four
    // rows of 10, hence level 40 and a price of 800.
    int level = 0;
    ASSERT_EQ(design.Rows().size(), expected.rows.size());
    for (std::size_t row = 0; row < expected.rows.size(); ++row) {
      const ParsedRow wanted = Parse(expected.rows[row]);
      EXPECT_EQ(design.Rows()[row].stat.name, wanted.stat);
      EXPECT_EQ(design.Rows()[row].start, wanted.start);
      EXPECT_DOUBLE_EQ(design.Rows()[row].factor, wanted.factor);
      level += wanted.start;
    }

    // The first tap only arms the button, whose text then begins with "Confirm for"; the second
    // tap crafts.
    workshop.Hit("Craft for " + std::to_string(20 * level) + " scrap");
    workshop.Hit("Confirm for");
    scrap -= 20 * level;
    EXPECT_EQ(TheState().RefinedScrap, scrap);

    // The increment comes after the read, so ExpectedSlot receives the number of earlier crafts: 0
    // for the Machete, 1 for the Hammer.
    const EquipmentSlot slot = ExpectedSlot(expected.CASE, craftedOfCase[expected.CASE]++);
    const std::optional<int> index = TheInventory().Equiped(slot);
    ASSERT_TRUE(index);
    // The index serves twice, as the name of the section and as the prefix of its keys: item 0
    // keeps its name under "I0NAME" in section "I0".
    const std::string section = "I" + std::to_string(*index);
    const auto text = [&](std::string_view key) {
      // The save is opened anew for each read, so the values compared are the stored ones and not
      // those of the item in memory.
      return SaveOpenItems()->ReadText(section, section + std::string(key));
    };
    const auto number = [&](std::string_view key) {
      return SaveOpenItems()->ReadNumber(section, section + std::string(key));
    };
    EXPECT_EQ(text("NAME"), expected.name);
    EXPECT_EQ(text("SUPERNAME"), expected.name);
    EXPECT_EQ(text("CASE"), expected.CASE);
    EXPECT_EQ(text("TYPE"), expected.TYPE);
    EXPECT_EQ(text("ANIMATION"), expected.ANIMATION);
    // The record names the family in words of its own, so the tab's caption has to be translated
    // before the comparison.
    const std::map<std::string_view, std::string_view> families{
        {"Personal Gear", "equipment"}, {"Ship Parts", "part"}, {"rUrivo", "rUrivo"}};
    EXPECT_EQ(text("SUPERTYPE"), families.at(expected.tab));
    EXPECT_EQ(number("LVL"), level);
    EXPECT_EQ(number("COST"), 20 * level);
    EXPECT_EQ(number("NEW"), 0);
    for (const std::string_view special : kSpecials)
      EXPECT_EQ(number(special), special == expected.special ? expected.specialValue : 0) << special;
    // Goes through all the stat keys and not just the design's rows, so a stat that the design
    // lacks must be stored as 0. For the Katana, SPEED is 10 * 0.125 = 1.25 and STUN is 0.
    for (const auto& [stat, key] : kStatKeys) {
      double value = 0;
      for (const std::string_view row : expected.rows) {
        const ParsedRow parsed = Parse(row);
        if (parsed.stat == stat) value = parsed.start * parsed.factor;
      }
      EXPECT_DOUBLE_EQ(number(key), value) << stat;
    }
    // No stat of the table leads to this key, so the loop above does not cover it.
    EXPECT_EQ(number("ARMORPEN"), 0);
  }
  // A later craft takes over the slot of an earlier one, yet the replaced item stays in the
  // inventory, so all 39 are still there.
  EXPECT_EQ(TheInventory().Count(), 39);
}

// The workshop finds the help behind each stat's and trait's dot by the name that it shows.
TEST(WorkshopCatalogue, EveryStatAndTraitIsExplained) {
  // Relies on the designs being numbered from 0 without gaps. A help text that starts with "none:
  // " counts as missing.
  for (int design = 0; design < kDesigns; ++design) {
    const CraftingTemplate& made = TemplateOf(design);
    EXPECT_FALSE(StatInfo(made.special.name).starts_with("none: ")) << made.name << " " << made.special.name;
    for (const StatRow& row : made.Rows())
      EXPECT_FALSE(StatInfo(row.stat.name).starts_with("none: ")) << made.name << " " << row.stat.name;
  }
}

}  // namespace
}  // namespace kelvoran
