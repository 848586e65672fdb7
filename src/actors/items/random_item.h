#pragma once

#include <string_view>

#include "actors/items/item.h"

namespace kelvoran {

// An item found rather than crafted, with `level` points spread at random over its design's stats. The kind
// is "Equipment", "Part", a group ("SmallWeapon", "BigWeapon", "Suit", "SmallGun", "BigGun", "Hull") or a
// design's name. Any other gives a ship part with no case and no stats.
obj_Item CreateItem(Random& random, int level, std::string_view kind);

}  // namespace kelvoran
