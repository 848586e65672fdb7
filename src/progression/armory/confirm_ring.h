#pragma once

#include "actors/items/inventory.h"
#include "core/game_object.h"

namespace kelvoran {

class SlotCase;

// The disc over an armed slot case: its upper half opens the inventory on the slot's items, and its lower
// half on the relics for the item there. Only the selected case has one.
class ConfirmRing : public GameObject {
 public:
  explicit ConfirmRing(SlotCase& armed);

  void OnCreate() override;
  void OnDrawOverWorld(Canvas& canvas) override;
  void OnRemove() override;

  bool Covers(Vec2 point) const { return Distance(point, Position()) < confirmRadius; }
  void Choose(Vec2 point);

 private:
  void DrawRelicHalf(Canvas& canvas) const;
  void DrawChoice(Canvas& canvas, double down, std::string_view label, const Handle<Instance>& half) const;

  Handle<Instance> owner;
  EquipmentSlot slot;
  // Where the pad's cursor rests to press either half.
  Handle<Instance> itemHalf;
  Handle<Instance> relicHalf;
  double confirmRadius = 0;
  double mainScale = 1;
};

void DisarmRing();

}  // namespace kelvoran
