#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>

#include "actors/items/item.h"
#include "engine/storage/ini_document.h"

namespace kelvoran {

// A place in this list is a relic type's number in the stored rotation.
inline constexpr std::array kRelicTypes{ItemType::Mele, ItemType::Ranged, ItemType::Suit, ItemType::Hull};
inline constexpr int kRelicStats = 53;

// The item with the relic's bonuses added.
[[nodiscard]] obj_Item AttachAddon(obj_Item item, const obj_Item& relic);
// A plainer merge, which passes over the relic's damage boost, critical chance and guardian trait.
[[nodiscard]] obj_Item AttachAddonId(const obj_Item& item, obj_Item relic);

// A relic's frame in its pictures. They go up to level 5, which stands for all above it too.
double RelicFrame(ItemType type, double level);

// The first relic with all the others merged into it, at the sum of their levels. There must be one.
obj_Item FuseRelics(std::span<const obj_Item> relics);

// Rolls new relics. No type comes twice before all four have come, nor a type's stat before all of its stats
// have. The marks of this rotation are read from the items text and written straight back.
class RelicMaker {
 public:
  RelicMaker(engine::IniDocument& items, Random& random);

  // A relic with as many different stats as its level. A given type leaves the rotation of types alone.
  obj_Item CreateAddon(int level, std::optional<ItemType> type = {});

 private:
  using StatSet = std::bitset<kRelicStats>;

  // Marks, in memory alone, the stats that each type never rolls.
  void FilterAddonStats();
  int DrawType();
  // Empty once the relic has every stat that its type can roll.
  std::optional<int> DrawStat(int type, const StatSet& onRelic);

  engine::IniDocument& items_;
  Random& random_;
  std::bitset<kRelicTypes.size()> usedAddonType;
  std::array<StatSet, kRelicTypes.size()> usedAddonStat;
};

}  // namespace kelvoran
