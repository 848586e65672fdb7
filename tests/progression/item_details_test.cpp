/*
 * Checks the text rows that DescribeItem writes into a StatSheet for an obj_Item. Weapon builds a
 * level 2 item costing 300, the tests alter its fields, and Texts reduces the rows to their stat
 * strings for comparison. Four rows, a blank one, the title, the cost and the level, come before
 * the figures that the second test reads.
 */
#include "progression/armory/item_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/toolkit/glossary.h"

namespace kelvoran {
namespace {

std::vector<std::string> Texts(const obj_Item& item, std::string_view prefix = "") {
  StatSheet rows;
  DescribeItem(rows, item, prefix);
  std::vector<std::string> texts;
  for (const StatLine& row : rows) texts.push_back(row.stat);
  return texts;
}

obj_Item Weapon(ItemCase itemCase, ItemType type) {
  obj_Item item;
  item.NAME = "Gun";
  item.CASE = itemCase;
  item.TYPE = type;
  item.COST = 300;
  item.LVL = 2;
  return item;
}

TEST(ItemDetails, TitlesNameTheKindOfEveryRecord) {
  struct Row {
    ItemCase itemCase;
    ItemType type;
    std::string title;
  };
  const Row rows[] = {
      {ItemCase::SmallWeapon, ItemType::Mele, "Gun ( Mele personal small weapon )"},
      {ItemCase::BigWeapon, ItemType::Ranged, "Gun ( Ranged personal big weapon )"},
      {ItemCase::ShipSmallWeapon, ItemType::Ranged, "Gun ( Ranged ship small weapon )"},
      {ItemCase::ShipBigWeapon, ItemType::Mele, "Gun ( Mele ship big weapon )"},
      {ItemCase::Hull, ItemType::Hull, "Gun ( Ship Hull )"},
      {ItemCase::Suit, ItemType::Suit, "Gun ( Personal Exo Suit )"},
      {ItemCase::rUrivoWeapon, ItemType::Ranged, "Gun ( rUrivo Weapon )"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Texts(Weapon(row.itemCase, row.type)),
              (std::vector<std::string>{"", row.title, "Cost: 300 scrap", "Level: 2"}));
  }
  // The addon family shows neither the name nor the cost: its title joins the prefix and the type,
  // and no cost row appears although COST is still 300.
  obj_Item relic = Weapon(ItemCase::Addon, ItemType::Hull);
  relic.SUPERTYPE = ItemFamily::Addon;
  EXPECT_EQ(Texts(relic, "Attached to "),
            (std::vector<std::string>{"", "Attached to Hull Relic", "Level: 2"}));
}

TEST(ItemDetails, ShowFiguresAboveTheirThresholdAndTraitsThatAreThere) {
  obj_Item item = Weapon(ItemCase::SmallWeapon, ItemType::Ranged);
  item.RANGE = 2;
  item.DAMAGEBOOST = 2;
  item.SPEED = 1.5;
  // The same -1 gives a Dispersion row here but none for AOE below. With RANGE 2 also silent,
  // seven fields set make five rows.
  item.DISP = -1;
  item.AOE = -1;
  item.ANKH = 1;
  item.SLOWER = 3;
  StatSheet rows;
  DescribeItem(rows, item);
  const std::vector<StatLine> stats(rows.begin() + 4, rows.end());
  ASSERT_EQ(stats.size(), 5U);
  EXPECT_EQ(stats[0].stat, "Special: Ankh");
  EXPECT_EQ(stats[0].info, StatInfo("Ankh"));
  EXPECT_EQ(stats[1].stat, "Damage Boost: 20%");
  EXPECT_EQ(stats[2].stat, "Speed: 1.50 attacks/s");
  EXPECT_EQ(stats[3].stat, "Special: Dispersion");
  EXPECT_EQ(stats[4].stat, "Slower: 3");
  EXPECT_EQ(stats[4].info,
            "Reduces the enemy speed by a third during 3 seconds minus the enemy Effects-Resist.");

  // Range 2 gave no row and 3 gives one. Index 7 is the four leading rows plus Ankh, Damage Boost
  // and Speed.
  item.RANGE = 3;
  EXPECT_EQ(Texts(item).at(7), "Range: 3");
}

}  // namespace
}  // namespace kelvoran
