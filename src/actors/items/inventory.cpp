/*
 * Keeps the player's items as numbered records in the items text, while the slots, the relic links
 * and the counts live in the game state and are copied to the same text. An index is an item's
 * identity: records are not moved, so destroying one leaves a hole that Store can fill again.
 * Reads go through Holds, which turns a bad index into an empty answer. Operations with a price or
 * a refund check first, then pay, then alter records and state. Forget and the Detach helpers
 * touch memory alone, so a SaveEquipedItems must follow them.
 */
#include "actors/items/inventory.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/items/crafting_order.h"
#include "actors/items/item_fields.h"
#include "actors/items/relics.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/scores/achievements.h"
#include "core/toolkit/balances.h"

namespace kelvoran {
namespace {

// By EquipmentSlot.
constexpr std::array<ItemCase, kEquipmentSlots> kSlotCases{
    ItemCase::SmallWeapon,  ItemCase::SmallWeapon,     ItemCase::BigWeapon,       ItemCase::Suit,
    ItemCase::rUrivoWeapon, ItemCase::ShipSmallWeapon, ItemCase::ShipSmallWeapon, ItemCase::ShipBigWeapon,
    ItemCase::Hull,
};

// In crystal, times the square of the fused level.
constexpr double kFusionCost = 50;
// Holds refuses a negative index, so this number reads back as an empty slot.
constexpr int kStoredNone = -1;

// The personal gear's index is also stored under its name followed by "Id": "BigWeaponId".
std::string GearKey(std::string_view name) { return std::string(name) + "Id"; }

// Ties a relic's type to its stored key and its member of Belongings, so that counting and reading
// share one path.
struct NewAddonCounter {
  ItemType type;
  std::string_view key;
  int Belongings::*count;
};

constexpr NewAddonCounter kNewAddonCounters[] = {
    {ItemType::Mele, kNewMeleAddonsKey, &Belongings::NewMeleAddons},
    {ItemType::Ranged, kNewRangedAddonsKey, &Belongings::NewRangedAddons},
    {ItemType::Suit, kNewSuitAddonsKey, &Belongings::NewSuitAddons},
    {ItemType::Hull, kNewHullAddonsKey, &Belongings::NewHullAddons},
};

// Null for ItemType::None, which has no row; both callers check for it.
const NewAddonCounter* CounterOf(ItemType type) {
  const auto* const counter = std::ranges::find(kNewAddonCounters, type, &NewAddonCounter::type);
  return counter != std::end(kNewAddonCounters) ? counter : nullptr;
}

std::size_t Place(EquipmentSlot slot) { return static_cast<std::size_t>(slot); }

// An empty reference equals no index, so only those that name this one are cleared. The loop does
// not stop at the first, so duplicates go too.
void Forget(std::span<std::optional<int>> references, int index) {
  for (auto& reference : references) {
    if (reference == index) reference.reset();
  }
}

}  // namespace

ItemCase CaseOf(EquipmentSlot slot) { return kSlotCases.at(Place(slot)); }

// A level 3 relic gives 3 * 50 = 150 crystal, and an item that cost 90 gives 45 scrap.
double RecycleRefund(const obj_Item& item) {
  return item.IsRelic() ? item.LVL * kRelicRefundPerLevel : item.COST / 2;
}

// The three state references look at one GameState and nothing is copied, so the state, texts and
// dice must outlive the Inventory.
Inventory::Inventory(GameState& state, SaveTexts& texts, Random& random)
    : mission_(state),
      belongings_(state),
      wealth_(state),
      save_(texts.save),
      items_(texts.items),
      random_(random) {}

Inventory TheInventory() { return {TheState(), *TheGame().saves, TheRandom()}; }

// The range is tested before the text, so a record at or beyond InventorySize counts as empty.
// GetAddon and Attach rely on this check before they index ItemAddon.
bool Inventory::Holds(int index) const {
  return index >= 0 && index < belongings_.InventorySize && HoldsItem(items_, index);
}

std::optional<obj_Item> Inventory::Item(int index) const {
  return Holds(index) ? LoadSingleItem(items_, index) : std::nullopt;
}

// GetAddon drops a link to an empty index, so such an item comes out bare, with empty relic
// pictures. Otherwise the relic's own pictures and frame go along beside the merged item.
std::optional<WornItem> Inventory::Merged(int index) const {
  const std::optional<obj_Item> item = Item(index);
  if (!item) return std::nullopt;

  const std::optional<int> link = GetAddon(index);
  const std::optional<obj_Item> relic = link ? Item(*link) : std::nullopt;
  if (!relic) return WornItem{*item, {}, {}, 0};
  return WornItem{AttachAddon(*item, *relic), relic->SPR, relic->TOP, relic->SPRITEINDEX};
}

// InventorySize is a range and not a count, so holes are skipped: with a size of 5 and items at 0,
// 1 and 4, there are three entries.
std::vector<Inventory::Entry> Inventory::LoadAllItems() const {
  std::vector<Entry> entries;
  for (int index = 0; index < belongings_.InventorySize; ++index) {
    if (auto item = Item(index)) entries.push_back({index, std::move(*item)});
  }
  return entries;
}

std::optional<int> Inventory::Equiped(EquipmentSlot slot) const {
  const std::optional<int> index = belongings_.EquipedItem.at(Place(slot));
  return index && Holds(*index) ? index : std::nullopt;
}

std::optional<WornItem> Inventory::Worn(EquipmentSlot slot) const {
  const std::optional<int> index = Equiped(slot);
  return index ? Merged(*index) : std::nullopt;
}

bool Inventory::IsEquiped(int index) const {
  return Holds(index) && std::ranges::count(belongings_.EquipedItem, std::optional(index)) > 0;
}

std::optional<int> Inventory::GetAddon(int item) const {
  if (!Holds(item)) return std::nullopt;
  const std::optional<int> relic = belongings_.ItemAddon.at(item);
  return relic && Holds(*relic) ? relic : std::nullopt;
}

// Links run from item to relic only, so the reverse is a search. GetAddon then confirms that both
// ends still hold something.
std::optional<int> Inventory::GetItem(int relic) const {
  for (int item = 0; item < belongings_.InventorySize; ++item) {
    if (belongings_.ItemAddon.at(item) == relic && GetAddon(item)) return item;
  }
  return std::nullopt;
}

int Inventory::NewAddons(ItemType type) const {
  const NewAddonCounter* counter = CounterOf(type);
  return counter != nullptr ? belongings_.*counter->count : 0;
}

// Room is checked before money, so a full inventory is reported even when scrap is short too. A
// cost equal to the balance passes.
CraftResult Inventory::CheckCraft(const CraftingOrder& order) const {
  if (!FreeIndex()) return CraftResult::InventoryFull;
  return order.TotalCost() > wealth_.RefinedScrap ? CraftResult::NotEnoughScrap : CraftResult::Done;
}

CraftResult Inventory::Craft(const CraftingOrder& order) {
  const CraftResult result = CheckCraft(order);
  if (result != CraftResult::Done) return result;

  AddAchievement(mission_, Achievement::Craft);
  AddAchievement(mission_, DesignAchievement(order.Design().DISCID));
  SaveScrap(wealth_, save_, -order.TotalCost());
  const obj_Item item = order.Build();
  // CheckCraft has already found a free index, so what was paid for has room. An item that was in
  // the chosen slot is only unequipped and keeps its index.
  if (const auto index = Store(item)) Equip(*index, SlotForCrafted(item.CASE));
  return result;
}

std::optional<int> Inventory::Store(const obj_Item& item) {
  const std::optional<int> index = FreeIndex();
  if (!index) return std::nullopt;

  // A damaged save may still name this index, and the newcomer must not inherit that.
  Release(*index);
  SaveSingleItem(items_, *index, item);
  // Must grow before SaveEquipedItems, which writes links only below InventorySize; otherwise the
  // cleared link of a new top index would not reach the text. Filling a hole, say index 2 with a
  // size of 5, leaves it at 5.
  belongings_.InventorySize = std::max(belongings_.InventorySize, *index + 1);
  ++belongings_.InventoryRealSize;
  CountNewAddon(item, +1);
  SaveEquipedItems();
  SaveSizes();
  return index;
}

int Inventory::StoreFoundRelics(int found) {
  RelicMaker maker(items_, random_);
  // Room is checked before each relic is made. With 3 found and room for 2, two are stored and 1
  // is returned.
  for (; found > 0 && FreeIndex(); --found) Store(maker.CreateAddon(1));
  return found;
}

void Inventory::MarkSeen(int index) {
  std::optional<obj_Item> item = Item(index);
  if (!item || !item->NEW) return;

  // Must come while NEW is still set, because CountNewAddon passes over an item that is not new.
  CountNewAddon(*item, -1);
  item->NEW = false;
  SaveSingleItem(items_, index, *item);
}

bool Inventory::Equip(int index, EquipmentSlot slot) {
  const std::optional<obj_Item> item = Item(index);
  // This refuses relics as well, since no slot takes ItemCase::Addon.
  if (!item || item->CASE != CaseOf(slot)) return false;

  // Empties the item's former slot first, so that one index does not sit in two slots. Whatever
  // was in the target slot is replaced there and stays in the inventory.
  Forget(belongings_.EquipedItem, index);
  belongings_.EquipedItem.at(Place(slot)) = index;
  SaveEquipedItems();
  return true;
}

// Equip puts no relic in a slot and Attach links to nothing but relics, so for a given index one
// of the two steps finds nothing to clear.
void Inventory::Unequip(int index) {
  Forget(belongings_.EquipedItem, index);
  DetachAddon(index);
  SaveEquipedItems();
}

bool Inventory::Attach(int relic, int item) {
  const std::optional<obj_Item> addon = Item(relic);
  const std::optional<obj_Item> host = Item(item);
  // Only the type has to match, not the family or the case: a Mele relic fits the character's, the
  // ship's and the droid's Mele weapons alike.
  if (!addon || !host || !addon->IsRelic() || host->IsRelic() || addon->TYPE != host->TYPE) return false;

  AddAchievement(mission_, Achievement::AttachRelic);
  SaveCrystal(wealth_, save_, -kAttachCost);
  // Takes the relic off its former item, so that it hangs on one at most. The relic that the new
  // host carried is replaced in the link and stays in the inventory, unattached.
  DetachAddon(relic);
  belongings_.ItemAddon.at(item) = relic;
  SaveEquipedItems();
  return true;
}

bool Inventory::Recycle(int index) {
  // This is the stored record and not the merged one, so the refund leaves an attached relic out
  // of account.
  const std::optional<obj_Item> item = Item(index);
  if (!item) return false;

  if (item->IsRelic()) {
    SaveCrystal(wealth_, save_, RecycleRefund(*item));
  } else {
    SaveScrap(wealth_, save_, RecycleRefund(*item));
  }
  DestroyItem({index, *item});
  AddAchievement(mission_, Achievement::Recycle);
  return true;
}

// One relic is enough for a preview, though Fuse wants two. The price follows the square of the
// result's level: level 3 costs 3 * 3 * 50 = 450 crystal.
std::optional<Fusion> Inventory::PreviewFusion(std::span<const int> picks) const {
  std::vector<obj_Item> relics;
  for (const Entry& entry : FusableRelics(picks)) relics.push_back(entry.item);
  if (relics.empty()) return std::nullopt;

  const obj_Item fused = FuseRelics(relics);
  return Fusion{fused, fused.LVL * fused.LVL * kFusionCost};
}

FuseResult Inventory::Fuse(std::span<const int> picks) {
  const std::vector<Entry> relics = FusableRelics(picks);
  const std::optional<Fusion> fusion = PreviewFusion(picks);
  if (!fusion || relics.size() < 2) return FuseResult::TooFewRelics;
  if (fusion->cost > wealth_.Crystal) return FuseResult::NotEnoughCrystal;

  AddAchievement(mission_, Achievement::FuseRelics);
  SaveCrystal(wealth_, save_, -fusion->cost);
  const Entry& target = relics.front();
  // The relic at this index is about to be overwritten, so its new mark must leave the count now.
  CountNewAddon(target.item, -1);
  DetachAddon(target.index);
  SaveSingleItem(items_, target.index, fusion->relic);
  // At least one relic is consumed, and DestroyItem calls SaveEquipedItems, which also writes the
  // target's detachment from above.
  for (const Entry& consumed : std::span(relics).subspan(1)) DestroyItem(consumed);
  return FuseResult::Done;
}

void Inventory::SaveAllItems() {
  // Loading chooses the pictures afresh, so the rewrite also renews the stored picture numbers.
  for (const Entry& entry : LoadAllItems()) SaveSingleItem(items_, entry.index, entry.item);
  const auto write = [this](std::string_view name, EquipmentSlot slot) {
    items_.WriteNumber("items", GearKey(name), Equiped(slot).value_or(kStoredNone));
  };
  write("BigWeapon", EquipmentSlot::BigWeapon);
  write("LeftWeapon", EquipmentSlot::LeftWeapon);
  write("RightWeapon", EquipmentSlot::RightWeapon);
  write("Suit", EquipmentSlot::Suit);
}

// A stored -1 fails Holds, and so does an item that has gone since the name was written; both read
// as empty.
std::optional<int> Inventory::GetEquipedItem(std::string_view name) const {
  const int index = items_.ReadWhole("items", GearKey(name), kStoredNone);
  return Holds(index) ? std::optional(index) : std::nullopt;
}

// Scans from 0, so holes are filled before the range grows. With 0 to 4 all taken and capacity
// left, the answer is 5.
std::optional<int> Inventory::FreeIndex() const {
  if (IsFull()) return std::nullopt;
  for (int index = 0; index < kInventoryCapacity; ++index) {
    if (!Holds(index)) return index;
  }
  return std::nullopt;
}

// The first pick that is a relic sets the type, and the order of the picks is kept. For picks 4,
// 2, 4, 7, where 2 is a Suit relic and the others are Mele, the result is 4 and 7.
std::vector<Inventory::Entry> Inventory::FusableRelics(std::span<const int> picks) const {
  std::vector<Entry> relics;
  for (const int index : picks) {
    const std::optional<obj_Item> item = Item(index);
    if (!item || !item->IsRelic() || std::ranges::count(relics, index, &Entry::index) > 0) continue;
    if (relics.empty() || item->TYPE == relics.front().item.TYPE) relics.push_back({index, *item});
  }
  return relics;
}

// A small weapon goes to the right while that is free, and otherwise to the left.
EquipmentSlot Inventory::SlotForCrafted(ItemCase itemCase) const {
  for (const EquipmentSlot right : {EquipmentSlot::RightWeapon, EquipmentSlot::ShipRightWeapon}) {
    if (CaseOf(right) == itemCase && !Equiped(right)) return right;
  }
  // The first match wins, and the table lists left before right: with the right slot taken, a
  // SmallWeapon gives position 0, LeftWeapon, even if that is occupied.
  return static_cast<EquipmentSlot>(std::ranges::find(kSlotCases, itemCase) - kSlotCases.begin());
}

// Does nothing unless the item is a relic that is marked new.
void Inventory::CountNewAddon(const obj_Item& item, int change) {
  const NewAddonCounter* counter = CounterOf(item.TYPE);
  if (!item.NEW || !item.IsRelic() || counter == nullptr) return;

  int& count = belongings_.*counter->count;
  count = std::max(count + change, 0);
  items_.WriteNumber("items", counter->key, count);
}

void Inventory::DetachAddon(int relic) { Forget(belongings_.ItemAddon, relic); }

void Inventory::DetachItem(int item) { belongings_.ItemAddon.at(item).reset(); }

// An index may hold an item or a relic, so both directions are cleared: the links that point to it
// and the link that it carries itself.
void Inventory::Release(int index) {
  Forget(belongings_.EquipedItem, index);
  DetachAddon(index);
  DetachItem(index);
}

void Inventory::DestroyItem(const Entry& entry) {
  CountNewAddon(entry.item, -1);
  Release(entry.index);
  EraseItemFromIni(items_, entry.index);
  // Before the range shrinks, so that the link of the index at its top is still written.
  SaveEquipedItems();

  --belongings_.InventoryRealSize;
  // Drops each empty index at the top, not just this one. With items at 0, 1 and 4 and a size of
  // 5, destroying 4 finds 3 and 2 empty as well and leaves a size of 2.
  int& size = belongings_.InventorySize;
  while (size > 0 && !Holds(size - 1)) --size;
  SaveSizes();
}

// Writes all the slots, and the links below InventorySize, with -1 for an empty one, whatever the
// caller changed.
void Inventory::SaveEquipedItems() {
  const auto write = [this](std::string_view section, int key, std::optional<int> index) {
    items_.WriteNumber(section, std::to_string(key), index.value_or(kStoredNone));
  };
  for (int slot = 0; slot < kEquipmentSlots; ++slot)
    write("EquipedItem", slot, belongings_.EquipedItem.at(slot));
  for (int item = 0; item < belongings_.InventorySize; ++item)
    write("ItemAddon", item, belongings_.ItemAddon.at(item));
}

void Inventory::SaveSizes() {
  items_.WriteNumber("items", kInventorySizeKey, belongings_.InventorySize);
  items_.WriteNumber("items", kInventoryRealSizeKey, belongings_.InventoryRealSize);
}

}  // namespace kelvoran
