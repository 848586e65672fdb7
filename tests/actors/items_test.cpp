/*
 * Checks how items are stored, merged with relics, rolled, crafted and found. Much of it goes
 * through ItemFields(), the table of keys and member pointers, so StatsOf can turn an item into a
 * map that compares in one line. The random parts are tested with twins: a second Random with the
 * same seed repeats the draws the code should make, which fixes both the result and the number and
 * order of draws. Relic rolls keep their rotation in the "addons" section of an IniDocument, so
 * calls that share a document continue one round.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/items/crafting_order.h"
#include "actors/items/item_fields.h"
#include "actors/items/random_item.h"
#include "actors/items/relics.h"
#include "assets/sprites.h"
#include "core/game_state.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

using engine::IniDocument;

using Stats = std::map<std::string_view, double>;

// Every stat that the relic has rolled.
std::map<std::string_view, double> StatsOf(const obj_Item& relic) {
  std::map<std::string_view, double> stats;
  for (const ItemField& field : ItemFields()) {
    // Level and picture number are fields too, but they are left out here so that the expected
    // maps hold stats alone. The tests compare them separately.
    const bool isStat = field.key != "LVL" && field.key != "SPRITEINDEX";
    // A stat of 0 counts as not rolled and gets no entry, so an expected map must leave it out: an
    // item with DAMAGE 5 and PUSH 0 gives only DAMAGE.
    if (isStat && relic.*field.member != 0) stats[field.key] = relic.*field.member;
  }
  return stats;
}

// A maker of its own for each, so that the rotation has to come through the text.
obj_Item RollRelic(IniDocument& items, Random& random, int level, std::optional<ItemType> type = {}) {
  return RelicMaker(items, random).CreateAddon(level, type);
}

TEST(ItemRecord, ComesBackFromTheTextWithItsPicturesWorkedOutAnew) {
  obj_Item item = CraftingOrder(TemplateOf(31)).Build();
  item.NEW = true;
  // TOP is emptied before saving, yet the loaded item must show spr_DesignNuker, so the picture
  // can't simply be what the saved item held.
  item.TOP = {};
  double value = 0.125;
  // Gives each field a value of its own, 1.125, 2.125 and so on, so that two fields swapped in
  // saving or loading would show. An eighth is exact in binary, which lets the check after loading
  // compare for equality.
  for (const ItemField& field : ItemFields()) item.*field.member = ++value;

  IniDocument items;
  SaveSingleItem(items, 7, item);
  EXPECT_EQ(items.ReadText("I7", "I7CASE"), "shipBigWeapon");
  EXPECT_EQ(items.ReadText("I7", "I7SUPERTYPE"), "part");
  EXPECT_EQ(items.ReadText("I7", "I7TYPE"), "ranged");
  EXPECT_EQ(items.ReadText("I7", "I7ANIMATION"), "front");

  // Goes through ToText and Parse instead of reading the same document, so the number format and
  // the quoting have to survive as well.
  const obj_Item loaded = LoadSingleItem(IniDocument::Parse(items.ToText()), 7).value();
  value = 0.125;
  for (const ItemField& field : ItemFields()) EXPECT_EQ(loaded.*field.member, ++value) << field.key;
  EXPECT_TRUE(loaded.NEW);
  EXPECT_EQ(loaded.NAME, "Nuker");
  EXPECT_EQ(loaded.CASE, ItemCase::ShipBigWeapon);
  EXPECT_EQ(loaded.SPR, spr_Flooder);
  EXPECT_EQ(loaded.TOP, spr_DesignNuker);

  EraseItemFromIni(items, 7);
  EXPECT_FALSE(LoadSingleItem(items, 7));
}

// Fields differ in how they merge. CRITICAL adds up, 5 + 20 = 25, while BOUNCER stays at the
// host's 2. GUARDIAN passes to a host without it, but the relic's ANKH does not, and LVL stays the
// host's 40. DAMAGE is 25 + 10, plus two tenths of the host's own 25, which makes 40.
TEST(Relics, MergeByTheirFieldsRules) {
  obj_Item host;
  host.DAMAGE = 25;
  host.CRITICAL = 5;
  host.BOUNCER = 2;
  host.LVL = 40;
  obj_Item relic;
  relic.DAMAGEBOOST = 2;
  relic.DAMAGE = 10;
  relic.CRITICAL = 20;
  relic.BOUNCER = relic.GUARDIAN = relic.ANKH = relic.LVL = 1;

  EXPECT_EQ(StatsOf(AttachAddon(host, relic)),
            (Stats{{"DAMAGE", 40}, {"CRITICAL", 25}, {"BOUNCER", 2}, {"GUARDIAN", 1}}));
  EXPECT_EQ(AttachAddon(host, relic).LVL, 40);
  // This merge takes over less: DAMAGE adds up to 35, but the boost, CRITICAL and GUARDIAN of the
  // relic have no effect on the result.
  EXPECT_EQ(StatsOf(AttachAddonId(host, relic)), (Stats{{"DAMAGE", 35}, {"CRITICAL", 5}, {"BOUNCER", 2}}));
}

TEST(Relics, MergeIntoFiguresWorkedOutByHand) {
  struct Case {
    std::string_view what;
    Stats host;
    Stats relic;
    Stats merged;
  };
  // A tenth of 25 is 2.5, which rounds to the even 2 and gives 27. With two points of boost the
  // product is 5 before rounding, so the rounding must come after the multiplication. A host that
  // has a boost but no DAMAGE gains nothing, as a tenth of 0 is 0.
  const Case cases[] = {
      {"a boost rounds its tenth to even", {{"DAMAGE", 25}}, {{"DAMAGEBOOST", 1}}, {{"DAMAGE", 27}}},
      {"a boost into a relic adds nothing and leaves its own",
       {{"DAMAGEBOOST", 3}},
       {{"DAMAGEBOOST", 2}, {"DAMAGE", 0}},
       {{"DAMAGEBOOST", 3}}},
      {"a trait joins another", {{"IMPONENT", 1}}, {{"GUARDIAN", 1}}, {{"IMPONENT", 1}, {"GUARDIAN", 1}}},
      {"sums and kept fields",
       {{"COST", 500}, {"SPEED", 1.25}, {"ARMOR", 10}, {"MELE", 1}, {"ANKH", 1}, {"HEALER", 2}},
       {{"COST", 50}, {"SPEED", 0.2}, {"ARMOR", 20}, {"MELE", 1}, {"ANKH", 1}, {"HEALER", 2}, {"SCENT", 1}},
       {{"COST", 550},
        {"SPEED", 1.45},
        {"ARMOR", 30},
        {"MELE", 1},
        {"ANKH", 1},
        {"HEALER", 4},
        {"SCENT", 1}}},
  };
  // Builds an item from named stats. Stats not named keep their default, and a key that matches no
  // field is passed over silently, so a misspelt key in the table would only show in the merged
  // result.
  const auto record = [](const Stats& stats) {
    obj_Item item;
    for (const ItemField& field : ItemFields()) {
      if (const auto stat = stats.find(field.key); stat != stats.end()) item.*field.member = stat->second;
    }
    return item;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Stats merged = StatsOf(AttachAddon(record(c.host), record(c.relic)));
    // With equal sizes, finding each expected key also rules out extra ones. A missing key makes
    // at() throw, which fails the test. The values are compared with a tolerance because sums such
    // as 1.25 + 0.2 are not exact.
    ASSERT_EQ(merged.size(), c.merged.size());
    for (const auto& [key, value] : c.merged) EXPECT_NEAR(merged.at(key), value, kTolerance) << key;
  }
}

// The stats that a melee relic may roll, by number, with their amounts.
const std::map<int, std::pair<std::string_view, double>> kMeleeStats{
    {0, {"SPEED", 0.2}},     {1, {"ARMOR", 20}},      {7, {"CRITICAL", 20}},    {9, {"ARMORPEN", 30}},
    {10, {"PUSH", 20}},      {11, {"STUN", 20}},      {27, {"FIREDAMAGE", 10}}, {29, {"ELECDAMAGE", 10}},
    {31, {"ICEDAMAGE", 10}}, {33, {"TRUEDAMAGE", 6}}, {37, {"HAUNTER", 4}},     {38, {"ALCHEMICAL", 4}},
    {39, {"VIRAL", 4}},      {40, {"SLOWER", 4}},     {41, {"BLINDER", 4}},     {42, {"WEAKENER", 4}},
    {44, {"NINJA", 4}},      {45, {"ASSASIN", 4}},    {46, {"LETHAL", 4}},      {47, {"REAPER", 4}},
    {48, {"TEACHER", 4}},    {49, {"LIFESTEAL", 2}},  {52, {"DAMAGEBOOST", 2}},
};

// A twin generator predicts each roll. Without a given type the first draw picks one of four,
// since Real(3.99) cut to a whole number is 0 to 3. With the type given, the first draw picks the
// stat instead. In both cases the pick is noted under "addons", so that later rolls can pass it
// over.
TEST(Relics, TheFirstOfASlotTakesItsDrawnTypeAndTheNextStatUpward) {
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Random dice(seed);
    const int type = static_cast<int>(dice.Real(3.99));

    IniDocument items;
    Random random(seed);
    EXPECT_EQ(RollRelic(items, random, 1).TYPE, kRelicTypes[type]);
    EXPECT_TRUE(items.HasKey("addons", Numbered("Type", type)));

    // The same draws with the melee type given: the first draw is its stat.
    IniDocument meleeItems;
    Random meleeRandom(seed);
    Random meleeDice(seed);
    const int meleeDrawn = static_cast<int>(meleeDice.Real(52.99));
    // A drawn number may belong to a stat that a melee relic can't have, and then the next higher
    // one is taken: 2 leads to 7, CRITICAL, and 50 leads to 52, DAMAGEBOOST.
    auto stat = kMeleeStats.lower_bound(meleeDrawn);
    if (stat == kMeleeStats.end()) stat = kMeleeStats.begin();
    const obj_Item relic = RollRelic(meleeItems, meleeRandom, 1, ItemType::Mele);
    EXPECT_EQ(StatsOf(relic), (Stats{{stat->second.first, stat->second.second}}));
    EXPECT_TRUE(meleeItems.HasKey("addons", Numbered("Stat0,", stat->first)));
    EXPECT_FALSE(meleeItems.HasKey("addons", "Type0"));
  }
}

TEST(Relics, ASpentRoundBeginsAnewWithAFreshDraw) {
  IniDocument spent;
  // Marks all the melee stats as already taken, so the roll below can't find one with its first
  // draw.
  for (const auto& [number, stat] : kMeleeStats) spent.WriteNumber("addons", Numbered("Stat0,", number), 1);
  Random random(17);
  const obj_Item relic = RollRelic(spent, random, 1, ItemType::Mele);

  IniDocument fresh;
  Random skipped(17);
  // Drops one draw, since the roll on the spent document uses up one before it starts the round
  // again. From there both must agree in stat, in stored text and in the next number drawn, so the
  // old marks must be gone as well.
  skipped.Real(1);
  EXPECT_EQ(StatsOf(relic), StatsOf(RollRelic(fresh, skipped, 1, ItemType::Mele)));
  EXPECT_EQ(spent.ToText(), fresh.ToText());
  EXPECT_EQ(random.Real(1), skipped.Real(1));
}

TEST(Relics, TypesComeInRoundsOfFour) {
  IniDocument items;
  Random random(3);
  for (int round = 0; round < 10; ++round) {
    std::set<ItemType> types;
    // The four rolls of a round share one document but not a maker. A type that came twice would
    // leave the set with fewer than four, and the ten rounds check that the record starts over
    // after each fourth roll.
    for (int i = 0; i < 4; ++i) types.insert(RollRelic(items, random, 1).TYPE);
    EXPECT_EQ(types.size(), 4U);
  }
}

TEST(Relics, NoStatComesTwiceBeforeAllOfItsTypesHaveCome) {
  struct Case {
    ItemType type;
    int stats;
    std::string_view has;
    double amount;
    std::string_view lacks;
    double frame;
  };
  // The same stat can differ in amount by type: ARMORPEN is 30 for melee and 15 for ranged. The
  // first pictures lie five apart, at 1, 6, 11 and 16, so each type has a run of five.
  for (const Case& c : {Case{ItemType::Mele, 23, "ARMORPEN", 30, "RANGE", 1},
                        Case{ItemType::Ranged, 26, "ARMORPEN", 15, "ARMOR", 6},
                        Case{ItemType::Suit, 16, "SPEEDBOOST", 5, "CHARGER", 16},
                        Case{ItemType::Hull, 17, "HPBOOST", 40, "STRENGTHBOOST", 11}}) {
    IniDocument items;
    Random random(c.stats);
    std::map<std::string_view, double> seen;
    for (int round = 0; round < 2; ++round) {
      seen.clear();
      // A relic of level 1 carries one stat, and merge() ignores a key that is already there. A
      // repeat within the round therefore leaves seen smaller than c.stats.
      for (int i = 0; i < c.stats; ++i) seen.merge(StatsOf(RollRelic(items, random, 1, c.type)));
      EXPECT_EQ(std::ssize(seen), c.stats);
      // Indexing adds a missing key with 0, so this has to come after the size check.
      EXPECT_EQ(seen[c.has], c.amount);
      EXPECT_FALSE(seen.contains(c.lacks));
    }
    EXPECT_EQ(RollRelic(items, random, 1, c.type).SPRITEINDEX, c.frame);

    // More levels than there are stats, and than there are pictures.
    const obj_Item greatest = RollRelic(items, random, 40, c.type);
    EXPECT_EQ(StatsOf(greatest), seen);
    EXPECT_EQ(greatest.SPRITEINDEX, c.frame + 4);
    EXPECT_FALSE(items.HasKey("addons", "Type0"));
  }
}

TEST(Crafting, EveryTemplateHasItsNumberItsPicturesAndItsKindsPrice) {
  const std::map<CraftKind, std::pair<int, double>> countAndPrice{
      {CraftKind::BigWeapon, {7, 800}}, {CraftKind::SmallWeapon, {8, 500}}, {CraftKind::Suit, {5, 500}},
      {CraftKind::BigGun, {4, 1000}},   {CraftKind::SmallGun, {4, 700}},    {CraftKind::Hull, {5, 500}},
      {CraftKind::rUrivo, {6, 800}}};
  std::set<int> numbers;
  for (const auto& [kind, expected] : countAndPrice) {
    EXPECT_EQ(std::ssize(TemplatesOf(kind)), expected.first);
    for (const CraftingTemplate& design : TemplatesOf(kind)) {
      SCOPED_TRACE(design.name);
      numbers.insert(design.DISCID);
      const obj_Item item = CraftingOrder(design).Build();
      EXPECT_EQ(item.COST, expected.second);
      // The level follows from the price, one for each 20: a design of 800 starts at level 40 and
      // one of 500 at 25.
      EXPECT_EQ(item.LVL, expected.second / 20);
      EXPECT_NE(item.SPR, spr_DesignUnknown);
      EXPECT_EQ(item.SIDE, design.SidePicture());
    }
  }
  // The set drops duplicates, so as many numbers as designs, with kDesigns - 1 as the highest,
  // means that the numbers run from 0 without gaps, provided none is negative.
  EXPECT_EQ(std::ssize(numbers), kDesigns);
  EXPECT_EQ(*numbers.rbegin(), kDesigns - 1);
}

TEST(Crafting, PointsRaiseTheStatAndThePrice) {
  CraftingOrder katana(TemplateOf(5));
  // Sold before a point was bought there, and it changes neither figure. The level is 40 + 3
  // bought points = 43, and the cost is 800 + 300 = 1100.
  katana.SellPoint(1);
  for (int i = 0; i < 3; ++i) katana.BuyPoint(0);
  EXPECT_EQ(katana.PointCost(0), 300);
  EXPECT_EQ(katana.Build().LVL, 43);
  EXPECT_EQ(
      StatsOf(katana.Build()),
      (std::map<std::string_view, double>{
          {"COST", 1100}, {"SPEED", 1.625}, {"DAMAGE", 10}, {"PUSH", 10}, {"CRITICAL", 10}, {"MELE", 1}}));

  CraftingOrder falcon(TemplateOf(24));
  for (int i = 0; i < 2; ++i) falcon.BuyPoint(0);
  EXPECT_EQ(falcon.TotalCost(), 650);
  EXPECT_EQ(falcon.GetItemInput("Hp Bonus"), 43.75);
  EXPECT_EQ(falcon.GetItemInput("Shield Bonus"), 0);
}

TEST(FoundItems, SpreadTheirLevelOverTheDesignsStats) {
  Random random(9);
  const obj_Item titan = CreateItem(random, 0, "Titan");
  EXPECT_EQ(titan.AGILITY, 1);
  EXPECT_EQ(titan.PROPULSION, 10);

  const obj_Item hammer = CreateItem(random, 30, "Hammer");
  // Turns the stats back into points: one point is 1 DAMAGE, 1 PUSH, 1.25 STUN or 0.1 SPEED. At
  // level 0 the hammer has 5 + 5 + 6.25 / 1.25 + 1 / 0.1 = 25 points, and each of the 30 levels
  // adds one, however the dice spread them.
  EXPECT_NEAR(hammer.DAMAGE + hammer.PUSH + hammer.STUN / 1.25 + hammer.SPEED / 0.1, 25 + 30, kTolerance);

  std::set<std::string> names;
  for (int i = 0; i < 500; ++i) {
    const obj_Item item = CreateItem(random, 1, i % 2 == 0 ? ItemFamily::Equipment : ItemFamily::Part);
    EXPECT_EQ(item.SUPERTYPE, i % 2 == 0 ? ItemFamily::Equipment : ItemFamily::Part);
    EXPECT_NE(item.SPR, spr_DesignUnknown);
    names.insert(item.NAME);
  }
  // The six groups listed in the next test hold 8 + 7 + 5 + 4 + 4 + 5 = 33 designs. With 250 items
  // for each family, all of them should turn up.
  EXPECT_EQ(names.size(), 33U);
  for (const FoundKind nothing :
       {FoundKind("Teapot"), FoundKind(ItemFamily::Addon), FoundKind(ItemCase::Addon)})
    EXPECT_EQ(CreateItem(random, 5, nothing).CASE, ItemCase::None);
}

TEST(FoundItems, PickFromEachGroupInItsOrderAndTakeADesignByNameWithoutARoll) {
  using Names = std::vector<std::string_view>;
  const std::map<ItemCase, Names> groups{
      {ItemCase::SmallWeapon, {"Shield", "Hammer", "Fist", "Machete", "Axe", "Gun", "SMG", "Shotgun"}},
      {ItemCase::BigWeapon, {"Maul", "Drill", "Katana", "Halberd", "Rifle", "Blaster", "Cannon"}},
      {ItemCase::Suit, {"Panther", "Tiguer", "Lion", "Kraken", "Snake"}},
      {ItemCase::ShipSmallWeapon, {"Beam", "Bomber", "Avalanche", "Seeker"}},
      {ItemCase::ShipBigWeapon, {"Lance", "Nuker", "Dragon", "Hunter"}},
      {ItemCase::Hull, {"Shark", "Titan", "Trek", "Falcon", "Ghost"}},
  };
  for (const auto& [group, names] : groups) {
    for (int seed = 1; seed <= 12; ++seed) {
      Random random(seed);
      Random dice(seed);
      // The order of the names matters here, because the twin's draw is used as an index into the
      // list. Level 0 leaves no points to spread.
      const std::string_view expected = names.at(dice.Whole(0, static_cast<int>(names.size()) - 1));
      EXPECT_EQ(CreateItem(random, 0, group).NAME, expected) << static_cast<int>(group) << " " << seed;
    }
  }

  Random random(5);
  const obj_Item hammer = CreateItem(random, 0, "Hammer");
  // A fresh generator with the same seed gives the same next number, so making an item by name at
  // level 0 has used no draw.
  EXPECT_EQ(random.Real(1), Random(5).Real(1));
  EXPECT_EQ(StatsOf(hammer),
            (Stats{{"DAMAGE", 5}, {"SPEED", 1}, {"PUSH", 5}, {"STUN", 6.25}, {"EFFICIENT", 1}}));
}

}  // namespace
}  // namespace kelvoran
