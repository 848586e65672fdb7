#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "actors/items/item.h"
#include "engine/storage/ini_document.h"

// How an item is stored and merged. The item at index 7 is the section "I7" of the items text, under the keys
// "I7NEW", "I7COST" and so on.
namespace kelvoran {

// What a relic's value does to its host's.
enum class MergeRule {
  Keep,
  Add,
  // The host takes the trait only if it has none of it.
  Grant,
};

struct ItemField {
  std::string_view key;
  ItemStat member;
  MergeRule rule;
};

// Every number of the record.
std::span<const ItemField> ItemFields();

bool HoldsItem(const engine::IniDocument& items, int index);
// Empty for an empty index. The pictures are worked out anew, whatever was stored.
std::optional<obj_Item> LoadSingleItem(const engine::IniDocument& items, int index);
void SaveSingleItem(engine::IniDocument& items, int index, const obj_Item& item);
void EraseItemFromIni(engine::IniDocument& items, int index);

}  // namespace kelvoran
