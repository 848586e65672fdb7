#pragma once

#include <string_view>
#include <variant>

#include "actors/items/item.h"

namespace kelvoran {

// What a found item is to be: any personal item or any ship part, any design worn in one place, or one design
// by its name. A family, a place or a name that no design has gives a ship part with no case and no stats.
using FoundKind = std::variant<ItemFamily, ItemCase, std::string_view>;

// An item found rather than crafted, with `level` points spread at random over its design's stats.
obj_Item CreateItem(Random& random, int level, FoundKind kind);

}  // namespace kelvoran
