/*
 * Builds workshop designs by name and equips them for tests, throwing on an unknown name or a
 * refused slot so that a mistyped setup fails at once.
 */
#include "support/gear.h"

#include <stdexcept>
#include <string>

#include "actors/items/crafting_order.h"

namespace kelvoran {

obj_Item Design(std::string_view name) { return Design(name, 0); }

obj_Item Design(std::string_view name, int pointsPerRow) {
  for (const CraftingTemplate& design : AllTemplates()) {
    if (design.name != name) continue;
    CraftingOrder order(design);
    for (int row = 0; row < kMaxStatRows; ++row) {
      for (int point = 0; point < pointsPerRow; ++point) order.BuyPoint(row);
    }
    return order.Build();
  }
  throw std::invalid_argument("No design is called " + std::string(name));
}

int Give(EquipmentSlot slot, const obj_Item& item) {
  const int index = TheInventory().Store(item).value();
  // The item is already stored by now, and stays in the inventory even if this throws.
  if (!TheInventory().Equip(index, slot)) throw std::invalid_argument(item.NAME + " does not fit that slot");
  return index;
}

}  // namespace kelvoran
