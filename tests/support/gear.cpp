#include "support/gear.h"

#include <gtest/gtest.h>

#include "actors/items/crafting_order.h"

namespace kelvoran {

obj_Item Design(std::string_view name) {
  for (const CraftingTemplate& design : AllTemplates()) {
    if (design.name == name) return CraftingOrder(design).Build();
  }
  ADD_FAILURE() << "No design is called " << name;
  return {};
}

int Give(EquipmentSlot slot, const obj_Item& item) {
  const int index = Inventory().Store(item).value();
  EXPECT_TRUE(Inventory().Equip(index, slot));
  return index;
}

}  // namespace kelvoran
