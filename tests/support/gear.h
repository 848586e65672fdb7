#pragma once

#include <string_view>

#include "actors/items/inventory.h"

namespace kelvoran {

// The workshop's design of that name, with no points bought.
obj_Item Design(std::string_view name);
// Stores the item and puts it on, for the bodies made afterwards. Returns its index.
int Give(EquipmentSlot slot, const obj_Item& item);

}  // namespace kelvoran
