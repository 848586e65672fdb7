#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "actors/items/item.h"
#include "core/game_state.h"
#include "engine/storage/ini_document.h"

namespace kelvoran {

class CraftingOrder;
class SaveTexts;

// Their numbers are stored, so the order is fixed.
enum class EquipmentSlot {
  LeftWeapon,
  RightWeapon,
  BigWeapon,
  Suit,
  rUrivoWeapon,
  ShipLeftWeapon,
  ShipRightWeapon,
  ShipBigWeapon,
  Hull,
};

// The case of the items that fit the slot.
ItemCase CaseOf(EquipmentSlot slot);

// In crystal.
inline constexpr double kAttachCost = 50;
inline constexpr double kRelicRefundPerLevel = 50;

// What recycling gives back: crystal for a relic, scrap for anything else. It is paid rounded.
double RecycleRefund(const obj_Item& item);

// What fusing some relics would give, and its price in crystal.
struct Fusion {
  obj_Item relic;
  double cost = 0;
};

enum class CraftResult { Done, InventoryFull, NotEnoughScrap };
enum class FuseResult { Done, TooFewRelics, NotEnoughCrystal };

// The running game's items and relics, the nine slots that they are worn in, and the links between them.
//
// It keeps nothing of its own, so make one wherever it is needed, on the state, texts and dice that it works
// on: it pays from that state's balances and writes them into that save text, and its deeds win achievements
// only if that game has permanent death. TheInventory() is the running game's:
// `TheInventory().Worn(EquipmentSlot::Hull)`.
// The records live in the items text and are handed out as copies; a stored record never has a relic merged
// in. Every change is one whole operation, which pays, posts its achievement and leaves the game state and
// the texts in agreement, or else refuses and changes nothing. Sounds and pop-ups are the screens' affair.
//
// A slot or a link that names an empty index counts as empty.
class Inventory {
 public:
  Inventory(GameState& state, SaveTexts& texts, Random& random);

  int Count() const { return belongings_.InventoryRealSize; }
  bool IsFull() const { return Count() >= kInventoryCapacity; }
  bool Holds(int index) const;
  // The record as it is stored.
  std::optional<obj_Item> Item(int index) const;
  // The same with its relic merged in.
  std::optional<WornItem> Merged(int index) const;

  struct Entry {
    int index = 0;
    obj_Item item;
  };
  // By rising index.
  std::vector<Entry> LoadAllItems() const;

  std::optional<int> Equiped(EquipmentSlot slot) const;
  std::optional<WornItem> Worn(EquipmentSlot slot) const;
  bool IsEquiped(int index) const;
  // The relic on an item, and the item under a relic.
  std::optional<int> GetAddon(int item) const;
  std::optional<int> GetItem(int relic) const;
  // Relics of that type which have not been looked at.
  int NewAddons(ItemType type) const;

  // What Craft would answer.
  CraftResult CheckCraft(const CraftingOrder& order) const;
  // Pays, stores the item and equips it.
  CraftResult Craft(const CraftingOrder& order);
  // At the lowest empty index, which it returns; empty if there is none. A relic marked new is counted.
  std::optional<int> Store(const obj_Item& item);
  // Rolls and stores a relic for each one found. Returns how many found no room; paying for those is left to
  // the caller.
  int StoreFoundRelics(int found);
  // Takes the new mark off, for good.
  void MarkSeen(int index);

  // Moves the item there, from another slot if need be. False if it does not fit.
  bool Equip(int index, EquipmentSlot slot);
  // An item leaves its slot and keeps its relic; a relic leaves its item.
  void Unequip(int index);
  // Moves the relic onto the item, in place of any other. It may overdraw the crystal. False if it does not
  // fit.
  bool Attach(int relic, int item);
  // Destroys it for its refund. An item's relic stays, free. False for an empty index.
  bool Recycle(int index);

  // Changes nothing. Picks that are no relics of the first one's type, or come twice, are passed over; empty
  // if none is left.
  std::optional<Fusion> PreviewFusion(std::span<const int> picks) const;
  // The fused relic takes the first pick's index, and is attached to nothing.
  FuseResult Fuse(std::span<const int> picks);

  // Writes every record afresh, and the personal gear by name: "BigWeapon", "LeftWeapon", "RightWeapon" and
  // "Suit". The second reads such a name back.
  void SaveAllItems();
  std::optional<int> GetEquipedItem(std::string_view name) const;

 private:
  std::optional<int> FreeIndex() const;
  std::vector<Entry> FusableRelics(std::span<const int> picks) const;
  EquipmentSlot SlotForCrafted(ItemCase itemCase) const;
  void CountNewAddon(const obj_Item& item, int change);
  void DetachAddon(int relic);
  void DetachItem(int item);
  // Takes the index out of every slot and link.
  void Release(int index);
  void DestroyItem(const Entry& entry);
  void SaveEquipedItems();
  void SaveSizes();

  // Whether its deeds count for achievements.
  const Mission& mission_;
  Belongings& belongings_;
  Wealth& wealth_;
  // The balances are kept in the one, the records in the other.
  engine::IniDocument& save_;
  engine::IniDocument& items_;
  Random& random_;
};

// The running game's, for event handlers.
Inventory TheInventory();

}  // namespace kelvoran
