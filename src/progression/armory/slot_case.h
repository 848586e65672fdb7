#pragma once

#include "actors/items/crafting_templates.h"
#include "actors/items/inventory.h"
#include "core/toolkit/floating_motion.h"
#include "progression/armory/case_parent.h"

namespace kelvoran {

// The case of one equipment slot. It always shows what the inventory has there. A first press selects it and
// a second arms its ring; an empty one arms at once.
class SlotCase : public obj_CaseParent, public FloatingMotion {
 public:
  explicit SlotCase(EquipmentSlot slot) : equipedIndex(slot) {}

  void OnCreate() override;
  void OnStep() override;
  void OnAnimationEnd() override;
  void OnDraw(Canvas& canvas) override;

  double Reach() const override { return 1.5 * radius; }
  void Press() override;
  std::optional<int> ItemId() const override { return Inventory().Equiped(equipedIndex); }
  void Unselect() override;

  // Plays the item's picture once, from its first frame.
  void Unfold();

  const EquipmentSlot equipedIndex;

 private:
  void Select() override;
  void DrawItem(Canvas& canvas, const WornItem& item) const;
  void DrawEmpty(Canvas& canvas) const;
};

// The kinds of relic that an item in the slot may take.
std::span<const ItemType> RelicTypesFor(EquipmentSlot slot);
// How many of those have not been looked at.
int NewRelicsFor(EquipmentSlot slot);
// The tab that the slot is on, and the workshop section that crafts for it.
CraftSection SectionOf(EquipmentSlot slot);

}  // namespace kelvoran
