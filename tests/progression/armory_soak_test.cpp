/*
 * Plays 1200 turns of random taps, planned rows of presses, crafting, relic finds and reloads
 * against the armory, and compares a snapshot of the stored state from before each with one from
 * after. Take fills the snapshot; ExpectLegal decides from the records that went or changed
 * whether the turn rearranged, recycled or fused, and checks the exact price. Quartermaster owns
 * the running game and chooses the presses. It also notes the operations it has seen, and the test
 * demands a list of them at the end, so a run that no longer reaches one of them fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "actors/droid/droid_parts.h"
#include "actors/items/crafting_order.h"
#include "actors/items/item_fields.h"
#include "actors/items/relics.h"
#include "core/saves/secure_save.h"
#include "progression/armory/body_buttons.h"
#include "progression/armory/category_tab.h"
#include "progression/armory/confirm_ring.h"
#include "progression/armory/doors.h"
#include "progression/armory/droid_upgrades.h"
#include "progression/armory/fusion.h"
#include "progression/armory/item_buttons.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_icon.h"
#include "progression/armory/slot_case.h"
#include "progression/armory_state.h"
#include "support/gear.h"
#include "support/play.h"

// A player who taps about the armory at random, with a pad in the other hand, and now and then comes back
// from a level. After every tap the books must show one whole operation, paid to the piece, or none.
namespace kelvoran {
namespace {

// Enough for a room just entered to have settled, and for a tap to be taken in.
constexpr int kSettled = 10;
constexpr int kTakenIn = 2;

using enum EquipmentSlot;

// The position of a key here is also the index of its level in Books::droid.
constexpr std::array<std::string_view, 4> kDroidKeys{kBoostingKey, kScoutingKey, kGatheringKey, kHackingKey};

// Everything that the armory may change, as it stands in memory.
struct Books {
  // Copies of the items by inventory index. The map keeps them in order, so its last key is the
  // highest index in use.
  std::map<int, obj_Item> records;
  decltype(Belongings::EquipedItem) slots;
  // From the index of an item to the index of the relic it carries. An item without a relic has no
  // entry.
  std::map<int, int> links;
  double crystal = 0;
  double scrap = 0;
  double spaceHp = 0;
  double planetHp = 0;
  std::array<int, kDroidKeys.size()> droid{};
  // The count is of stored items, the size is one past the highest index. With records at 0, 1 and
  // 4 the count is 3 and the size 5, as removing an item leaves a gap.
  int count = 0;
  int size = 0;
  // The inventory's own tally of new relics for each type, which ExpectSound holds against the
  // marks on the records.
  std::map<ItemType, int> unseen;
};

Books Take() {
  const Inventory inventory = TheInventory();
  Books books;
  for (auto& [index, item] : inventory.LoadAllItems()) books.records.emplace(index, item);
  books.slots = TheState().EquipedItem;
  for (const auto& [index, item] : books.records) {
    if (const auto relic = inventory.GetAddon(index)) books.links[index] = *relic;
  }
  books.crystal = TheState().Crystal;
  books.scrap = TheState().RefinedScrap;
  books.spaceHp = TheState().SpaceHp;
  books.planetHp = TheState().PlanetHp;
  // The droid's levels are read from the open save and not from the game state like the sums
  // above.
  for (std::size_t key = 0; key < kDroidKeys.size(); ++key)
    books.droid[key] = SaveOpen()->ReadWhole("main", kDroidKeys[key], 1);
  books.count = inventory.Count();
  books.size = TheState().InventorySize;
  for (const ItemType type : kRelicTypes) books.unseen[type] = inventory.NewAddons(type);
  return books;
}

// Alike in every stored number, the new mark aside.
bool Same(const obj_Item& a, const obj_Item& b) {
  // Walks the table of fields instead of naming them, so a number added to ItemFields is compared
  // without a change here. The text fields are not in that comparison and are tied separately
  // below.
  const bool numbers = std::ranges::all_of(ItemFields(), [&](const ItemField& field) {
    return a.*field.member == b.*field.member || field.key == "NEW";
  });
  return numbers && std::tie(a.NAME, a.LVL, a.COST, a.TYPE, a.CASE, a.SUPERTYPE) ==
                        std::tie(b.NAME, b.LVL, b.COST, b.TYPE, b.CASE, b.SUPERTYPE);
}

// What must hold at every moment.
void ExpectSound(const Books& books) {
  ASSERT_EQ(books.count, std::ssize(books.records));
  // An empty inventory has no last record to ask, and its size must be 0.
  ASSERT_EQ(books.size, books.records.empty() ? 0 : books.records.rbegin()->first + 1);
  std::set<int> worn;
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    const std::optional<int> index = books.slots.at(slot);
    if (!index) continue;
    ASSERT_TRUE(books.records.contains(*index)) << "slot " << slot;
    ASSERT_EQ(books.records.at(*index).CASE, CaseOf(static_cast<EquipmentSlot>(slot)));
    // The insertion fails when an earlier slot has already named the same index.
    ASSERT_TRUE(worn.insert(*index).second) << *index << " is worn twice";
  }
  std::set<int> carried;
  for (const auto& [host, relic] : books.links) {
    ASSERT_FALSE(books.records.at(host).IsRelic());
    // A link to a record that is gone makes at() throw, which fails the test as well.
    ASSERT_TRUE(books.records.at(relic).IsRelic());
    ASSERT_EQ(books.records.at(relic).TYPE, books.records.at(host).TYPE);
    ASSERT_TRUE(carried.insert(relic).second) << relic << " is on two items";
  }
  std::map<ItemType, int> unseen;
  // Types without a new relic still get an entry of 0 or are created as 0 by the lookup below, so
  // each relic type can be compared.
  for (const auto& [index, item] : books.records) unseen[item.TYPE] += item.NEW && item.IsRelic() ? 1 : 0;
  for (const ItemType type : kRelicTypes) ASSERT_EQ(books.unseen.at(type), unseen[type]);
}

// What the player last pressed, when it was an icon: the one attach that changes no link is the relic's own.
struct LastPress {
  // The relic icon under the press, and the item whose selection menu was open at that moment.
  // Paying again for a relic already in place moves no link, so only these two can explain the 50
  // crystals that went.
  std::optional<int> icon;
  std::optional<int> openHost;
};

std::vector<int> Removed(const Books& before, const Books& after) {
  std::vector<int> removed;
  for (const auto& [index, item] : before.records) {
    if (!after.records.contains(index)) removed.push_back(index);
  }
  return removed;
}

// Lists records that differ in content. A new mark may go out, as looking at an item does that,
// but one that comes on counts as a change. A record that was not there before is a failure at
// once, since nothing done inside the armory creates one.
std::vector<int> Changed(const Books& before, const Books& after) {
  std::vector<int> changed;
  for (const auto& [index, item] : after.records) {
    if (!before.records.contains(index)) {
      ADD_FAILURE() << "The armory made a record at " << index;
    } else if (!Same(before.records.at(index), item) || (item.NEW && !before.records.at(index).NEW)) {
      changed.push_back(index);
    }
  }
  return changed;
}

// No record changed: slots and links may move, and at most a relic's attach, a repair, a heal and a droid
// upgrade are paid for.
void ExpectRearranged(const Books& before, const Books& after, const LastPress& press) {
  // Both sums collect the expected changes as negative prices and are compared exactly at the end,
  // so a piece too much or too little fails.
  double crystal = 0;
  double scrap = 0;
  int attached = 0;
  // Only links that are new or hold another relic count. A relic that moves is thus counted once,
  // at its new host, and taking one off costs nothing.
  for (const auto& [host, relic] : after.links) {
    if (!before.links.contains(host) || before.links.at(host) != relic) ++attached;
  }
  ASSERT_LE(attached, 1);
  crystal -= 50 * attached;
  if (attached == 0 && after.crystal - before.crystal <= -50 && press.icon && press.openHost &&
      after.links.contains(*press.openHost) && after.links.at(*press.openHost) == *press.icon) {
    crystal -= 50;  // The relic that the item already carries, paid for again.
  }
  // Life is a fraction and is always restored to 1. The price is 50 for the whole of it, in
  // proportion to what is missing: from 0.4 it is 50 - 20 = 30 crystals.
  for (const auto hp : {&Books::spaceHp, &Books::planetHp}) {
    if (after.*hp == before.*hp) continue;
    ASSERT_EQ(after.*hp, 1);
    crystal -= Round(50 - 50 * (before.*hp));
  }
  // An upgrade raises one level by exactly 1 and costs 100 scrap for each level already reached,
  // so going from 2 to 3 costs 200. The sum must have been there beforehand.
  for (std::size_t key = 0; key < kDroidKeys.size(); ++key) {
    if (after.droid[key] == before.droid[key]) continue;
    ASSERT_EQ(after.droid[key], before.droid[key] + 1);
    ASSERT_GE(before.scrap, before.droid[key] * 100);
    scrap -= before.droid[key] * 100;
  }
  ASSERT_EQ(after.crystal - before.crystal, crystal);
  ASSERT_EQ(after.scrap - before.scrap, scrap);
}

void ExpectRecycled(const Books& before, const Books& after, int gone) {
  const obj_Item& item = before.records.at(gone);
  // A relic gives back crystal and any other item scrap, never both: a relic of level 2 is worth
  // 100 crystals, an item that cost 90 is worth 45 scrap.
  ASSERT_EQ(after.crystal - before.crystal, item.IsRelic() ? item.LVL * 50 : 0);
  ASSERT_EQ(after.scrap - before.scrap, item.IsRelic() ? 0 : Round(item.COST / 2));
  // Links from or to the removed record may go with it. All others must still be there, and at()
  // throws when one is missing.
  for (const auto& [host, relic] : before.links) {
    if (host != gone && relic != gone) {
      ASSERT_EQ(after.links.at(host), relic) << "an unrelated link moved";
    }
  }
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    // An empty slot also differs from the index, so it is checked too and must have stayed empty.
    if (before.slots.at(slot) != gone) {
      ASSERT_EQ(after.slots.at(slot), before.slots.at(slot));
    }
  }
  ASSERT_EQ(after.spaceHp, before.spaceHp);
  ASSERT_EQ(after.planetHp, before.planetHp);
}

// The target keeps its index and takes on the levels of the consumed relics, which must be of its
// own type. The price grows with the square of the new level: levels 1 and 2 make 3, for 3 * 3 *
// 50 = 450 crystals.
void ExpectFused(const Books& before, const Books& after, int target, const std::vector<int>& consumed) {
  const obj_Item& first = before.records.at(target);
  double level = first.LVL;
  for (const int index : consumed) {
    const obj_Item& relic = before.records.at(index);
    ASSERT_TRUE(relic.IsRelic());
    ASSERT_EQ(relic.TYPE, first.TYPE);
    level += relic.LVL;
  }
  const obj_Item& fused = after.records.at(target);
  ASSERT_TRUE(first.IsRelic());
  ASSERT_EQ(fused.LVL, level);
  ASSERT_FALSE(fused.NEW);
  // The picture stops at that of level 5, while the level itself goes on rising.
  ASSERT_EQ(fused.SPRITEINDEX, RelicFrame(fused.TYPE, std::min(level, 5.0)));
  ASSERT_LE(level * level * 50, before.crystal);
  ASSERT_EQ(after.crystal - before.crystal, -level * level * 50);
  ASSERT_EQ(after.scrap, before.scrap);
  for (const auto& [host, relic] : after.links) ASSERT_NE(relic, target) << "the fused relic is on an item";
}

// One tap's worth of change: none, or one whole operation.
void ExpectLegal(const Books& before, const Books& after, const LastPress& press) {
  // A fatal assertion leaves only the function it stands in, so calls to the helpers are wrapped
  // to stop the caller too.
  ASSERT_NO_FATAL_FAILURE(ExpectSound(after));
  const std::vector<int> removed = Removed(before, after);
  const std::vector<int> changed = Changed(before, after);
  // The pattern of records names the operation. Nothing gone or changed is rearranging, one gone
  // and none changed is recycling, and what remains must be a fusion with exactly one changed
  // record, the target.
  if (removed.empty() && changed.empty()) return ExpectRearranged(before, after, press);
  if (removed.size() == 1 && changed.empty()) return ExpectRecycled(before, after, removed.front());
  ASSERT_EQ(changed.size(), 1U) << removed.size() << " records went";
  ExpectFused(before, after, changed.front(), removed);
}

void ExpectUnchanged(const Books& before, const Books& after, bool saved) {
  ASSERT_EQ(Removed(before, after), std::vector<int>());
  ASSERT_EQ(Changed(before, after), std::vector<int>());
  // Stricter than Changed, which lets a new mark go out: a reload must keep each mark as it was.
  for (const auto& [index, item] : after.records) ASSERT_EQ(item.NEW, before.records.at(index).NEW);
  ASSERT_EQ(after.slots, before.slots);
  ASSERT_EQ(after.links, before.links);
  ASSERT_EQ(std::tie(after.crystal, after.scrap, after.droid, after.count, after.size, after.unseen),
            std::tie(before.crystal, before.scrap, before.droid, before.count, before.size, before.unseen));
  // Life restored in the armory reaches the save text with the save on the way out.
  if (saved) {
    ASSERT_EQ(std::tie(after.spaceHp, after.planetHp), std::tie(before.spaceHp, before.planetHp));
  }
}

// Holds the one running game and the row of presses still to be made. Take and the checks read
// global state that belongs to this game, so a snapshot must be taken before the game is replaced.
class Quartermaster {
 public:
  Quartermaster() { Enter({.prepare = FitOut, .room = rm_Equipment, .driver = {.padConnected = true}}); }

  // Once in a while it is another visit: the player leaves, plays and comes back.
  void Turn(int turn) {
    // Reloads alternate between one without a save, at turn 60, and one with it, at turn 120. They
    // come first: turn 1020 is divisible by 17 as well, and is a reload.
    if (turn % 60 == 0) return Reload(turn % 120 == 0);
    if (turn % 17 == 0 && !IsInventoryOpen()) return Outside();
    const Books before = Take();
    LastPress press;
    Act(press);
    if (InRoom(rm_Workshop)) {
      // The overlay's craft shortcut, which lies over the stats button. The player looks and comes back.
      TheWorld().GoTo(rm_Equipment);
      game_->Step(kSettled);
      happened.insert("workshop");
    }
    ASSERT_TRUE(InRoom(rm_Equipment))
        << "A tap left the armory for " << TheWorld().CurrentRoom().name << " " << lastAct_;
    const Books after = Take();
    ASSERT_NO_FATAL_FAILURE(ExpectLegal(before, after, press));
    Tell(before, after);
  }

  std::set<std::string> happened;

 private:
  static void FitOut(GameState& state) {
    state.PlayerRoom = Level::Planet;
    state.Crystal = 30000;
    state.RefinedScrap = 5000;
    // Both lives start below 1, so that there is something to repair and to heal from the first
    // turn.
    state.SpaceHp = 0.4;
    state.PlanetHp = 0.25;
    Give(RightWeapon, Design("Machete"));
    Give(Suit, Design("Lion"));
    Give(Hull, Design("Shark"));
    Give(ShipLeftWeapon, Design("Beam"));
    Give(rUrivoWeapon, Design("Apple"));
    for (const char* spare : {"Gun", "Rifle", "Axe", "Seeker", "Lance", "Katana"})
      TheInventory().Store(Design(spare));
    Give(LeftWeapon, Design("Hammer"));
    RelicMaker maker(TheGame().saves->items, TheRandom());
    for (const ItemType type : kRelicTypes) {
      // Gives levels 1, 2, 1, 2, 1 for each type, so there are several relics of one type to fuse.
      for (int relic = 0; relic < 5; ++relic) TheInventory().Store(maker.CreateAddon(1 + relic % 2, type));
    }
    // Some relics are worn already, so that one can be moved.
    Inventory inventory = TheInventory();
    for (const EquipmentSlot slot : {RightWeapon, LeftWeapon, Suit, Hull, rUrivoWeapon}) {
      // The slot must have been filled above, as value() throws on an empty one.
      const int host = inventory.Equiped(slot).value();
      for (const auto& [index, item] : inventory.LoadAllItems()) {
        // Attach is tried only on a relic that no item carries yet. When it refuses, the search
        // goes on to the next, and the first success ends it for this host.
        if (item.IsRelic() && !inventory.GetItem(index) && inventory.Attach(index, host)) break;
      }
    }
  }

  void Enter(const StartOptions& options) {
    game_.reset();
    game_.emplace(options);
    game_->Step(kSettled);
  }

  void Reload(bool saved) {
    const Books before = Take();
    if (saved) SecureSave();
    // The texts are drawn from the old game while the argument is built, before Enter destroys
    // that game.
    Enter({.texts = TheGame().saves->ToTexts(), .room = rm_Equipment, .driver = {.padConnected = true}});
    ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(before, Take(), saved));
    ASSERT_NO_FATAL_FAILURE(ExpectSound(Take()));
    happened.insert(saved ? "saved reload" : "reload");
  }

  // What happens away from the armory: a weapon crafted, relics found, a beating taken.
  void Outside() {
    const Books before = Take();
    // Finding relics has two of the numbers, so it comes up twice as often as a craft or a fight.
    switch (dice_.Whole(3)) {
      case 0: {
        CraftingOrder order(dice_.PickFrom(AllTemplates()));
        // An order may be refused, and then nothing more is asked of it here; ExpectSound still
        // follows.
        if (TheInventory().Craft(order) == CraftResult::Done) {
          ASSERT_EQ(Take().count, before.count + 1);
          ASSERT_EQ(TheState().RefinedScrap, before.scrap - order.TotalCost());
          happened.insert("craft");
        }
        break;
      }
      case 1:
      case 2:
        TheInventory().StoreFoundRelics(dice_.Whole(1, 4));
        break;
      default:
        // From a fight, and so into the armory anew.
        TheState().SpaceHp = dice_.Real(1);
        TheState().PlanetHp = dice_.Real(1);
        TheWorld().GoTo(rm_Equipment);
        game_->Step(kSettled);
        break;
    }
    // The screen reads the inventory afresh; a new visit would show the same.
    ASSERT_NO_FATAL_FAILURE(ExpectSound(Take()));
    game_->Step(kTakenIn);
  }

  using Step = std::function<std::optional<Vec2>()>;
  using Memo = std::shared_ptr<std::optional<Vec2>>;

  // A random one of that kind, remembered when a memo is given.
  template <class Kind>
  Step Pick(const std::function<bool(const Kind&)>& fits = {}, Memo memo = {}) {
    // The search happens when the step is run and not when it is planned, since a ring or an icon
    // may appear only after the presses before it. The filter and the memo are captured by value
    // because the step outlives the call that made it.
    return [this, fits, memo]() -> std::optional<Vec2> {
      std::vector<Vec2> found;
      for (const auto& target : TheWorld().All<Kind>()) {
        if (target.visible && (!fits || fits(target))) found.push_back(target.Position());
      }
      // No target is no error: Act then makes a random press instead.
      if (found.empty()) return std::nullopt;
      const Vec2 at = dice_.PickFrom(found);
      if (memo) *memo = at;
      return at;
    };
  }

  // Reads the memo when run, so it presses the very spot that the earlier step chose, even if
  // others of that kind are on the screen. If that step found nothing, the memo is still empty and
  // so is this result.
  static Step Again(const Memo& memo) {
    return [memo] { return *memo; };
  }

  static Step Half(bool lower) {
    return [lower]() -> std::optional<Vec2> {
      const auto* ring = TheWorld().First<ConfirmRing>();
      if (ring == nullptr) return std::nullopt;
      // Y grows downwards, so the positive offset is the lower half. The distance from the centre
      // follows the global scale.
      return ring->Position() + Vec2{0, (lower ? 70 : -70) * TheSettings().GlobalScale};
    };
  }

  // A slot case that holds something, pressed until its ring opens, and one of its halves.
  void OpenHalf(bool lower) {
    const Memo slot = std::make_shared<std::optional<Vec2>>();
    const auto filled = [](const obj_CaseParent& slotCase) { return slotCase.ItemId().has_value(); };
    // The same case is pressed twice to open the ring; the ring is looked up only in the third
    // step.
    plan_ = {Pick<obj_CaseParent>(filled, slot), Again(slot), Half(lower)};
  }

  // What a player sets out to do, as a row of presses.
  void Plan() {
    const Memo icon = std::make_shared<std::optional<Vec2>>();
    const Memo button = std::make_shared<std::optional<Vec2>>();
    // The cases wait a moment after the overlay closes.
    constexpr int kUntilCasesListen = 8;
    game_->Step(kUntilCasesListen);
    // The numbers only set how often a plan is chosen. Fusing has two of them, and so have
    // attaching a relic from the lower half, once with any relic and once with one that another
    // item carries.
    switch (dice_.Whole(9)) {
      case 0:
        plan_ = {Pick<obj_ShowInventoryButton>(), Pick<obj_ItemIcon>(), Pick<obj_RecycleButton>(),
                 Pick<obj_RecycleButton>()};
        break;
      case 1:
        OpenHalf(false);
        plan_.insert(plan_.end(), {Pick<obj_ItemIcon>({}, icon), Again(icon)});
        break;
      case 2:
        OpenHalf(true);
        plan_.insert(plan_.end(), {Pick<obj_ItemIcon>({}, icon), Again(icon), Again(icon)});
        break;
      case 7: {
        // A relic that is on another item moves.
        const auto carried = [](const obj_ItemIcon& relic) {
          return TheInventory().GetItem(relic.itemIndex).has_value();
        };
        OpenHalf(true);
        plan_.insert(plan_.end(), {Pick<obj_ItemIcon>(carried, icon), Again(icon), Again(icon)});
        break;
      }
      case 3:
      case 8:
        OpenHalf(true);
        // The three icons are drawn independently and may be the same one, so not every such plan
        // ends in a fusion of all it pressed.
        plan_.insert(plan_.end(), {Pick<obj_MergeAddon>({}, button), Pick<obj_ItemIcon>(),
                                   Pick<obj_ItemIcon>(), Pick<obj_ItemIcon>(), Again(button)});
        break;
      case 4:
        plan_ = {Pick<RestoreButton>({}, button), Again(button)};
        break;
      case 5:
        plan_ = {Pick<obj_CategoryRUrivo>(), Pick<obj_rUrivoAntennaCase>(),
                 Pick<obj_UpgraderUrivo>({}, button), Again(button)};
        break;
      default:
        plan_ = {Pick<obj_CaseParent>(), Pick<obj_RecycleButton>({}, button), Again(button)};
        break;
    }
  }

  void Act(LastPress& press) {
    if (plan_.empty() && dice_.Whole(2) > 0) Plan();
    std::optional<Vec2> at;
    // Now and then a random press comes between two planned ones. The plan is kept and goes on
    // next time, from whatever screen that press has left.
    if (!plan_.empty() && dice_.Whole(11) > 0) {
      at = plan_.front()();
      // The step is dropped even when it found no target, so a plan cannot get stuck on it.
      plan_.pop_front();
      lastAct_ = "a planned press";
    }
    if (!at) {
      Wander();
      return;
    }
    // Must come before the tap, which may close the menu or take the icon away.
    Note(*at, press);
    game_->Tap(*at);
  }

  void Note(Vec2 at, LastPress& press) {
    for (const auto& icon : TheWorld().All<obj_ItemIcon>()) {
      if (!icon.Covers(at)) continue;
      press.icon = icon.itemIndex;
      const auto* menu = TheWorld().First<obj_ItemSelectionMenu>();
      // The menu knows the slot; the inventory turns it into the index of the item worn there, or
      // nothing when the slot is empty.
      if (menu != nullptr && menu->equipedIndex) press.openHost = TheInventory().Equiped(*menu->equipedIndex);
    }
  }

  // A press at random, or the pad's cursor set down on something.
  void Wander() {
    std::vector<GameObject*> targets = Targets();
    // A 0 taps anywhere, 1 to 3 bring the pad's cursor onto the target, and the rest tap it. Of
    // the hovers only a 3 also presses.
    const int roll = dice_.Whole(19);
    lastAct_ = "a tap beside";
    if (roll == 0 || targets.empty()) {
      const Vec2 display = DisplaySize();
      // Keeps the random tap out of the top strip of the display, 150 high before scaling.
      return game_->Tap({dice_.Real(display.x), dice_.Real(150 * TheSettings().GlobalScale, display.y)});
    }
    GameObject& target = *dice_.PickFrom(targets);
    lastAct_ = typeid(target).name() + std::string(roll <= 3 ? " hovered" : "");
    if (roll <= 3 && target.clickable) {
      // The pad's cursor comes to rest on it, and may press.
      TheStage().Cursor = &target;
      TheStage().CursorSet = false;
      game_->Step();
      happened.insert("hover");
      // The step may have removed the target, so the pad presses only while the cursor still has
      // one.
      if (roll <= 2 || !TheStage().Cursor.InPlay()) return;
      return game_->TapPad(engine::PadControl::A);
    }
    // A tap on the centre would be on the border of the halves, so one half is chosen. The result
    // can be dereferenced, as the ring was just found in the world.
    if (target.Is<ConfirmRing>()) return game_->Tap(*Half(dice_.Whole(1) == 0)());
    game_->Tap(target.Position());
    // Now and then a pause, as a player's.
    constexpr int kPause = 6;
    if (dice_.Whole(4) == 0) game_->Step(kPause);
  }

  // What a player could press here, but the ways out of the armory.
  static std::vector<GameObject*> Targets() {
    // Plain pointers into the world, good only until the game steps again.
    std::vector<GameObject*> targets;
    const auto add = [&]<class Kind>() {
      for (auto& target : TheWorld().All<Kind>()) {
        if (target.visible) targets.push_back(&target);
      }
    };
    add.operator()<obj_CategoryButtonParent>();
    add.operator()<obj_CaseParent>();
    add.operator()<ConfirmRing>();
    add.operator()<obj_ItemIcon>();
    // Listed a second time on purpose of weight: each icon is twice as likely to be drawn as
    // another target.
    add.operator()<obj_ItemIcon>();
    add.operator()<obj_EquipButton>();
    add.operator()<obj_RecycleButton>();
    add.operator()<obj_PlayerInfo>();
    add.operator()<RestoreButton>();
    add.operator()<obj_UpgraderUrivo>();
    add.operator()<obj_ShowInventoryButton>();
    add.operator()<obj_MergeAddon>();
    add.operator()<obj_CancelMergeAddon>();
    add.operator()<obj_CloseItemSelectionMenu>();
    return targets;
  }

  // Which operations the run has seen done.
  void Tell(const Books& before, const Books& after) {
    // Relies on ExpectLegal having passed for the same pair, so the number of removed records and
    // a change are enough to tell recycling from fusing.
    const std::size_t removed = Removed(before, after).size();
    if (removed == 1 && Changed(before, after).empty()) happened.insert("recycle");
    if (removed > 0 && !Changed(before, after).empty()) happened.insert("fuse");
    if (after.slots != before.slots) happened.insert("equip or unequip");
    for (const auto& [host, relic] : after.links) {
      if (!before.links.contains(host) || before.links.at(host) != relic) happened.insert("attach");
    }
    if (after.spaceHp > before.spaceHp) happened.insert("repair");
    if (after.planetHp > before.planetHp) happened.insert("heal");
    if (after.droid != before.droid) happened.insert("upgrade");
  }

  // A fixed seed, so a failure at some turn comes back at the same turn in the next run.
  Random dice_{2718};
  // Kept across reloads and turns outside; steps whose target is no longer there fall back to a
  // random press.
  std::deque<Step> plan_;
  std::string lastAct_;
  std::optional<Play> game_;
};

TEST(ArmorySoak, ALongRunOfTapsAndVisitsNeitherLosesNorDuplicatesAnything) {
  Quartermaster player;
  // Starts at 1, as turn 0 would be divisible by 60 and begin with a reload.
  for (int turn = 1; turn <= 1200; ++turn) {
    SCOPED_TRACE(turn);
    // Stops at the first bad turn, since every later snapshot would build on broken books.
    ASSERT_NO_FATAL_FAILURE(player.Turn(turn));
  }
  for (const char* seen : {"craft", "hover", "reload", "saved reload", "recycle", "fuse", "equip or unequip",
                           "attach", "repair", "heal", "upgrade"}) {
    // The detour to the workshop is noted as well but not demanded.
    EXPECT_TRUE(player.happened.contains(seen)) << seen;
  }
}

}  // namespace
}  // namespace kelvoran
