/*
 * Checks the inventory's bookkeeping: crafting, wearing, fitting and fusing relics, recycling, and
 * what of this reaches the save texts. The shorter tests work out single results by hand, often
 * with a Reload to show that the texts carry them. The long test at the end performs random
 * operations on the inventory and on a Ledger side by side, and compares the two after each turn.
 */
#include "actors/items/inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "actors/items/crafting_order.h"
#include "actors/items/relics.h"
#include "core/saves/save_game.h"
#include "core/scores/achievements.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum EquipmentSlot;

constexpr int kKatana = 5;
constexpr int kMachete = 12;

class InventoryTest : public testing::Test {
 protected:
  InventoryTest() { TheState().RefinedScrap = 10000; }

  // From the texts alone. Without a save first, this shows that each operation has written all that it
  // changed.
  void Reload() {
    StartOptions options;
    // Copied out before the reset, as the running game goes with the room.
    options.texts = TheGame().saves->ToTexts();
    room_.reset();
    room_.emplace(rm_Admin, options);
  }

  static CraftResult Craft(int design) { return TheInventory().Craft(CraftingOrder(TemplateOf(design))); }

  static int StoreRelic(double damageBoost, double level = 1) {
    Inventory running = TheInventory();
    return MeleRelic(running, damageBoost, level);
  }

  static int MeleRelic(Inventory& inventory, double damageBoost, double level = 1) {
    obj_Item relic;
    relic.SUPERTYPE = ItemFamily::Addon;
    relic.CASE = ItemCase::Addon;
    relic.TYPE = ItemType::Mele;
    relic.NEW = true;
    relic.LVL = level;
    relic.DAMAGEBOOST = damageBoost;
    relic.STUN = 20;
    return inventory.Store(relic).value();
  }

  std::optional<EmptyRoom> room_{std::in_place, rm_Admin};
};

TEST_F(InventoryTest, CraftingPaysAndFillsTheRightHandThenTheLeft) {
  // Three machetes at 500 each use this up exactly.
  TheState().RefinedScrap = 1500;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Craft(kMachete), CraftResult::Done);
  EXPECT_EQ(Craft(kMachete), CraftResult::NotEnoughScrap);
  Reload();
  EXPECT_EQ(TheState().RefinedScrap, 0);
  EXPECT_EQ(TheInventory().Count(), 3);
  EXPECT_EQ(TheInventory().Equiped(RightWeapon), 0);
  // The third machete has taken the left hand over from the second.
  EXPECT_EQ(TheInventory().Equiped(LeftWeapon), 2);

  EXPECT_FALSE(TheInventory().Equip(1, BigWeapon));
  EXPECT_TRUE(TheInventory().Equip(0, LeftWeapon));
  // An item sits in one slot at a time, so moving it to the left empties the right.
  EXPECT_FALSE(TheInventory().Equiped(RightWeapon));
}

TEST_F(InventoryTest, EveryTemplateCraftsIntoASlotThatFitsIt) {
  TheState().RefinedScrap = 100000;
  for (const CraftingTemplate& design : AllTemplates()) {
    ASSERT_EQ(Craft(design.DISCID), CraftResult::Done);
    // Nothing is removed here, so there are no gaps and the newest item has the last index.
    EXPECT_TRUE(TheInventory().IsEquiped(TheInventory().Count() - 1)) << design.name;
  }
}

TEST_F(InventoryTest, ARelicCountsOnceAtEveryLookAndLeavesNothingBehind) {
  Craft(kKatana);
  const int relic = StoreRelic(2);
  // Less than the 50 that fitting a relic costs, which is allowed and leaves a debt of 20.
  TheState().Crystal = 30;
  ASSERT_TRUE(TheInventory().Attach(relic, 0));
  EXPECT_EQ(TheState().Crystal, -20);
  for (int look = 0; look < 3; ++look) {
    // The relic's two tenths go into the worn copy, 10 * 1.2 = 12, while the stored record keeps
    // its 10.
    EXPECT_EQ(TheInventory().Worn(BigWeapon)->DAMAGE, 12);
    EXPECT_EQ(TheInventory().Item(0)->DAMAGE, 10);
    Reload();
  }
  TheInventory().Unequip(relic);
  EXPECT_EQ(TheInventory().Worn(BigWeapon)->DAMAGE, 10);
}

TEST_F(InventoryTest, FusionChangesNothingUntilItIsConfirmed) {
  Craft(kKatana);
  const std::vector picks{StoreRelic(2, 4), StoreRelic(4), StoreRelic(0)};
  TheInventory().Attach(picks[0], 0);
  TheInventory().MarkSeen(picks[1]);
  // The levels 4, 1 and 1 add up to 6, and the cost is 6 * 6 * 50 = 1800, so this is one short.
  TheState().Crystal = 1799;

  const SlotTexts before = TheGame().saves->ToTexts();
  EXPECT_EQ(TheInventory().PreviewFusion(picks)->cost, 1800);
  EXPECT_EQ(TheInventory().Fuse(picks), FuseResult::NotEnoughCrystal);
  // One relic named twice, the katana and an empty index leave a single relic to fuse.
  EXPECT_EQ(TheInventory().Fuse(std::vector{picks[1], picks[1], 0, 77}), FuseResult::TooFewRelics);
  EXPECT_EQ(TheGame().saves->ToTexts(), before);
  EXPECT_EQ(TheState().NewMeleAddons, 2);

  TheState().Crystal = 1800;
  EXPECT_EQ(TheInventory().Fuse(picks), FuseResult::Done);
  Reload();
  // The result stays at the first pick's index. Its boost is the mean of 2, 4 and 0, and its stun
  // the sum of three times 20.
  const obj_Item fused = TheInventory().Item(picks[0]).value();
  EXPECT_EQ(fused.LVL, 6);
  EXPECT_EQ(fused.SPRITEINDEX, 5);
  EXPECT_EQ(fused.STUN, 60);
  EXPECT_EQ(fused.DAMAGEBOOST, 2);
  EXPECT_FALSE(fused.NEW);
  EXPECT_FALSE(TheInventory().GetAddon(0));
  EXPECT_EQ(TheState().NewMeleAddons, 0);
  EXPECT_EQ(TheState().Crystal, 0);
  // The size follows the highest index in use, which is 1 once the other two picks are gone.
  EXPECT_EQ(TheState().InventorySize, 2);
}

TEST_F(InventoryTest, FoundRelicsFillTheGapsAndTheSurplusIsReported) {
  EXPECT_EQ(TheInventory().StoreFoundRelics(99), 0);
  TheInventory().Recycle(3);
  EXPECT_EQ(TheInventory().StoreFoundRelics(1), 0);
  EXPECT_EQ(TheState().InventorySize, 99);
  // The gap at 3 is filled again, so one place of 100 is left and two of the three relics are
  // surplus.
  EXPECT_EQ(TheInventory().StoreFoundRelics(3), 2);
  EXPECT_EQ(Craft(kKatana), CraftResult::InventoryFull);
  EXPECT_EQ(TheState().RefinedScrap, 10000);
}

// One made on a game of its own pays from that game's balances, and writes them into that game's save text.
TEST_F(InventoryTest, OneOnAGameOfItsOwnPaysFromThatGameAlone) {
  GameState game;
  game.RefinedScrap = 1500;
  game.Crystal = 0;
  SaveTexts texts;
  Random dice;
  Inventory inventory(game, texts, dice);
  const double running[] = {TheState().RefinedScrap, TheState().Crystal};
  // The fallback of -1 tells a key that was never written from a balance of 0.
  const auto stored = [&](std::string_view key) { return texts.save.ReadNumber("main", key, -1); };

  ASSERT_EQ(inventory.Craft(CraftingOrder(TemplateOf(kMachete))), CraftResult::Done);
  const double left = game.RefinedScrap;
  EXPECT_LT(left, 1500);
  EXPECT_EQ(stored("RefinedScrap"), left);
  ASSERT_TRUE(inventory.Recycle(0));
  EXPECT_GT(game.RefinedScrap, left);
  EXPECT_EQ(stored("RefinedScrap"), game.RefinedScrap);

  ASSERT_EQ(inventory.StoreFoundRelics(1), 0);
  ASSERT_TRUE(inventory.Recycle(0));
  EXPECT_EQ(game.Crystal, kRelicRefundPerLevel);
  EXPECT_EQ(stored("Crystal"), game.Crystal);

  // Fitting a relic and fusing two pay crystal from it too.
  game.Crystal = 5000;
  ASSERT_EQ(inventory.Craft(CraftingOrder(TemplateOf(kMachete))), CraftResult::Done);
  const std::vector picks{MeleRelic(inventory, 2), MeleRelic(inventory, 4)};
  ASSERT_TRUE(inventory.Attach(picks[0], 0));
  EXPECT_EQ(game.Crystal, 5000 - kAttachCost);
  EXPECT_EQ(stored("Crystal"), game.Crystal);
  const double fitted = game.Crystal;
  const double cost = inventory.PreviewFusion(picks)->cost;
  ASSERT_EQ(inventory.Fuse(picks), FuseResult::Done);
  EXPECT_EQ(game.Crystal, fitted - cost);
  EXPECT_EQ(stored("Crystal"), game.Crystal);
  EXPECT_EQ(TheState().RefinedScrap, running[0]);
  EXPECT_EQ(TheState().Crystal, running[1]);
}

// And its deeds win achievements by that game's permanent death, not by the running game's.
TEST_F(InventoryTest, OneOnAGameOfItsOwnWinsAchievementsByThatGamesPermanentDeath) {
  SaveTexts texts;
  Random dice;
  // The order matters: an achievement once won stays won, so the round that must not win it goes
  // first.
  for (const bool permadeath : {false, true}) {
    SCOPED_TRACE(permadeath);
    GameState game;
    game.RefinedScrap = 1500;
    game.Permadeath = permadeath;
    // Set to the opposite, so that reading the wrong game's flag fails the check.
    TheState().Permadeath = !permadeath;
    Inventory inventory(game, texts, dice);
    ASSERT_EQ(inventory.Craft(CraftingOrder(TemplateOf(kMachete))), CraftResult::Done);
    EXPECT_EQ(HasAchievement(Achievement::Craft), permadeath);
  }
}

TEST_F(InventoryTest, ASlotOrLinkThatNamesNothingIsEmptyAndStaysSo) {
  Craft(kKatana);
  // Index 1 holds nothing yet. The relic stored there later must not turn up as the suit or as the
  // katana's relic.
  TheState().EquipedItem[static_cast<int>(Suit)] = 1;
  TheState().ItemAddon[0] = 1;
  EXPECT_FALSE(TheInventory().Worn(Suit));
  EXPECT_FALSE(TheInventory().Worn(BigWeapon)->addonSprite);
  ASSERT_EQ(StoreRelic(2), 1);
  EXPECT_FALSE(TheInventory().Worn(Suit));
  EXPECT_FALSE(TheInventory().GetAddon(0));
}

// A second, simple set of books, kept beside the inventory.
class Ledger {
 public:
  // Counts on an empty inventory, and gives the game the balances that the books start with.
  Ledger() {
    TheState().Crystal = crystal_;
    TheState().RefinedScrap = scrap_;
  }

  // While `hoarding` little is thrown away, so that the inventory fills up.
  void DoSomething(bool hoarding) {
    const int index = AnyIndex();
    // The upper bound is included, as Equip relies on for its slots, so recycling comes up 1 time
    // in 8 while hoarding and otherwise 8 times in 15.
    switch (dice_.Whole(hoarding ? 7 : 14)) {
      case 0:
        return Craft();
      case 1:
        return Find();
      case 2:
        return Equip(index);
      case 3:
        return Unequip(index);
      case 4:
        return Attach(index);
      case 5:
        return See(index);
      case 6:
        return Fuse(index);
      default:
        return Recycle(index);
    }
  }

  void ExpectAgreement() const {
    const Inventory inventory = TheInventory();
    ASSERT_EQ(inventory.Count(), std::ssize(held_));
    ASSERT_EQ(TheState().InventorySize, held_.empty() ? 0 : held_.rbegin()->first + 1);
    ASSERT_EQ(TheState().Crystal, crystal_);
    ASSERT_EQ(TheState().RefinedScrap, scrap_);
    ASSERT_EQ(TheState().EquipedItem, slots_);
    ASSERT_EQ(TheState().ItemAddon, links_);
  }

  void ExpectSameRecords() const {
    const auto entries = TheInventory().LoadAllItems();
    ASSERT_EQ(entries.size(), held_.size());
    std::map<ItemType, int> unseen;
    for (const auto& [index, item] : entries) {
      const obj_Item& expected = held_.at(index);
      ASSERT_EQ(std::tie(item.NAME, item.LVL, item.COST, item.NEW),
                std::tie(expected.NAME, expected.LVL, expected.COST, expected.NEW));
      unseen[item.TYPE] += item.NEW ? 1 : 0;
    }
    for (const ItemType type : kRelicTypes) ASSERT_EQ(TheInventory().NewAddons(type), unseen[type]);
  }

  // Names of the outcomes reached so far. The test compares them at the end, so a run that never
  // got to one of them fails.
  std::set<std::string_view> happened;

 private:
  // Now and then an empty one.
  int AnyIndex() {
    // The range goes just past both ends of the valid 0 to 99, so bad indices are tried as well.
    return held_.empty() || dice_.Whole(9) == 0 ? dice_.Whole(-1, 101) : dice_.PickFrom(held_).first;
  }

  bool IsRelic(int index) const { return held_.contains(index) && held_.at(index).IsRelic(); }
  bool IsFull() const { return held_.size() == kInventoryCapacity; }

  int LowestFree() const {
    int index = 0;
    while (held_.contains(index)) ++index;
    return index;
  }

  // Empty if there is none.
  std::optional<int> AnotherOfItsType(int index, bool relic) {
    std::vector<int> found;
    for (const auto& [other, item] : held_) {
      if (other != index && item.IsRelic() == relic && item.TYPE == held_.at(index).TYPE)
        found.push_back(other);
    }
    return found.empty() ? std::nullopt : std::optional(dice_.PickFrom(found));
  }

  void TakeOff(int index) {
    std::ranges::replace(slots_, std::optional(index), std::nullopt);
    std::ranges::replace(links_, std::optional(index), std::nullopt);
  }

  void Erase(int index) {
    TakeOff(index);
    // A relic fitted to the erased item comes loose but stays held.
    links_.at(index).reset();
    held_.erase(index);
  }

  void Craft() {
    CraftingOrder order(dice_.PickFrom(AllTemplates()));
    order.BuyPoint(dice_.Whole(3));
    const bool possible = !IsFull() && order.TotalCost() <= scrap_;
    ASSERT_EQ(TheInventory().Craft(order) == CraftResult::Done, possible);
    happened.insert(possible ? "craft" : "no craft");
    if (!possible) return;

    const int index = LowestFree();
    held_[index] = order.Build();
    scrap_ -= order.TotalCost();
    // Which slot a new item goes to is read from the game, not predicted. If no slot holds the
    // index, at() throws and the test fails.
    slots_.at(std::ranges::find(TheState().EquipedItem, std::optional(index)) -
              TheState().EquipedItem.begin()) = index;
  }

  void Find() {
    const int found = dice_.Whole(1, 6);
    int surplus = found;
    const int reported = TheInventory().StoreFoundRelics(found);
    for (; surplus > 0 && !IsFull(); --surplus) {
      const int index = LowestFree();
      // What a found relic is like is copied from the inventory; the books predict just its place
      // and the surplus.
      held_[index] = TheInventory().Item(index).value();
    }
    ASSERT_EQ(reported, surplus);
    if (surplus > 0) happened.insert("surplus");
  }

  void Equip(int index) {
    const int slot = dice_.Whole(kEquipmentSlots - 1);
    const bool fits =
        held_.contains(index) && held_.at(index).CASE == CaseOf(static_cast<EquipmentSlot>(slot));
    ASSERT_EQ(TheInventory().Equip(index, static_cast<EquipmentSlot>(slot)), fits);
    if (!fits) return;
    // Has to come before the new entry is written, or it would wipe that one too.
    TakeOff(index);
    slots_.at(slot) = index;
    happened.insert("equip");
  }

  void Unequip(int index) {
    TheInventory().Unequip(index);
    TakeOff(index);
  }

  void Attach(int relic) {
    const std::optional<int> host = IsRelic(relic) ? AnotherOfItsType(relic, false) : std::nullopt;
    // Without a host the relic is offered to itself, which must be refused. The balance is no
    // condition here, so fitting may take it below zero.
    ASSERT_EQ(TheInventory().Attach(relic, host.value_or(relic)), host.has_value());
    if (!host) return;
    TakeOff(relic);
    links_.at(*host) = relic;
    crystal_ -= 50;
    happened.insert("attach");
  }

  void See(int index) {
    TheInventory().MarkSeen(index);
    if (held_.contains(index)) held_.at(index).NEW = false;
  }

  void Fuse(int first) {
    const std::optional<int> second = IsRelic(first) ? AnotherOfItsType(first, true) : std::nullopt;
    const double level = second ? held_.at(first).LVL + held_.at(*second).LVL : 0;
    const bool possible = second && level * level * 50 <= crystal_;
    // Without a partner the same index is passed twice, which must be refused. Two relics of level
    // 1 cost 2 * 2 * 50 = 200.
    ASSERT_EQ(TheInventory().Fuse(std::vector{first, second.value_or(first)}) == FuseResult::Done, possible);
    if (!possible) return;
    TakeOff(first);
    // The first relic lives on at its index with the summed level; the second one's place becomes
    // free.
    Erase(*second);
    held_.at(first).LVL = level;
    held_.at(first).NEW = false;
    crystal_ -= level * level * 50;
    happened.insert("fuse");
  }

  void Recycle(int index) {
    ASSERT_EQ(TheInventory().Recycle(index), held_.contains(index));
    if (!held_.contains(index)) return;
    const obj_Item& item = held_.at(index);
    (item.IsRelic() ? crystal_ : scrap_) += item.IsRelic() ? item.LVL * 50 : item.COST / 2;
    // Has to come after the refund, since item refers to the record that is erased here.
    Erase(index);
    if (held_.empty()) happened.insert("empty");
  }

  Random dice_{42};
  std::map<int, obj_Item> held_;
  decltype(Belongings::EquipedItem) slots_;
  decltype(Belongings::ItemAddon) links_;
  double crystal_ = 20000;
  double scrap_ = 100000;
};

TEST_F(InventoryTest, ALongRandomRunNeitherLosesNorDuplicatesAnything) {
  Ledger ledger;
  // The ledger set its balances in the state alone. This puts them into the texts, as the first
  // reload, at turn 100, has no full save before it.
  SaveGame(SavedRoom::Map);
  for (int turn = 1; turn <= 3000; ++turn) {
    SCOPED_TRACE(turn);
    // Turns 1 to 499 and 1500 to 1999 hoard. A failed ASSERT merely leaves the ledger's own
    // method, so the macro is needed to stop the run.
    ASSERT_NO_FATAL_FAILURE(ledger.DoSomething(turn % 1500 < 500));
    if (turn % 100 == 0) {
      // The reloads at odd hundreds go without this, and so rest on what the operations wrote
      // themselves.
      if (turn % 200 == 0) SaveGame(SavedRoom::Map);
      Reload();
      ASSERT_NO_FATAL_FAILURE(ledger.ExpectSameRecords());
    }
    ASSERT_NO_FATAL_FAILURE(ledger.ExpectAgreement());
  }
  EXPECT_EQ(ledger.happened,
            (std::set<std::string_view>{"attach", "craft", "empty", "equip", "fuse", "no craft", "surplus"}));
}

}  // namespace
}  // namespace kelvoran
