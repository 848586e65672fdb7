#pragma once

#include <string_view>

#include "actors/items/inventory.h"

namespace kelvoran {

// The workshop's design of that name, with no points bought.
obj_Item Design(std::string_view name);
// The same with that many points bought on each of its rows: a veteran's gear.
obj_Item Design(std::string_view name, int pointsPerRow);
// Stores the item and puts it on, for the bodies made afterwards. Returns its index.
int Give(EquipmentSlot slot, const obj_Item& item);

}  // namespace kelvoran
