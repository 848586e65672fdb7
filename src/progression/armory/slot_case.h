#pragma once

#include <optional>

#include "actors/items/crafting_templates.h"
#include "actors/items/inventory.h"
#include "core/toolkit/floating_motion.h"
#include "progression/armory/case_parent.h"

namespace kelvoran {

// The case of one equipment slot. It always shows what the inventory has there. A first press selects it and
// a second arms its ring; an empty one arms at once.
class SlotCase : public obj_CaseParent, public FloatingMotion {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnAnimationEnd() override;
  void OnDraw(Canvas& canvas) override;

  double Reach() const override { return 1.5 * radius; }
  void Press() override;
  std::optional<int> ItemId() const override { return TheInventory().Equiped(equipedIndex); }
  void Unselect() override;
  void Fold() override;

  // Plays the item's picture once, from its first frame.
  void Unfold();
  // What the picture of the item in it covers at rest, turned as it is drawn; nothing while it is empty.
  Rect PictureBounds() const;
  // Where the mark of new relics for the slot stands, on the right of the disc.
  Vec2 NewMarkAt() const { return {x + 1.1 * radius, y}; }
  // How far from its middle the picture of any item in it may reach, wherever it floats: half the height that
  // the picture is drawn at, the width of a square one.
  double PictureReach() const;
  // Rises by the least that keeps its disc, and the picture of the item in it wherever the picture floats,
  // above that height, but no higher than keeps its disc a border's width below the one above it. It goes on
  // doing so as the item in it changes.
  void GiveWayUp(double line, const SlotCase& above);

  const EquipmentSlot equipedIndex;

 protected:
  explicit SlotCase(EquipmentSlot slot) : equipedIndex(slot) {}

 private:
  // At rest.
  double PictureScale(Sprite picture) const;
  // The same, but for the line of hp below it.
  double FittingScale(Sprite picture) const;
  Vec2 PictureSize(Sprite picture, double scale) const;
  void KeepAboveTheLine();
  void Select() override;
  void DrawItem(Canvas& canvas, const WornItem& item) const;
  void DrawEmpty(Canvas& canvas) const;

  // Where it stands when nothing reaches down, the top of the line it keeps above, and how high it may go.
  struct Rise {
    double rest;
    double line;
    double highest;
  };
  std::optional<Rise> rise;
};

// The nine cases. Each only names its slot; what the slot is like is in the table of cases.
class obj_LeftWeaponCase : public SlotCase {
 public:
  obj_LeftWeaponCase() : SlotCase(EquipmentSlot::LeftWeapon) {}
};

class obj_RightWeaponCase : public SlotCase {
 public:
  obj_RightWeaponCase() : SlotCase(EquipmentSlot::RightWeapon) {}
};

class obj_BigWeaponCase : public SlotCase {
 public:
  obj_BigWeaponCase() : SlotCase(EquipmentSlot::BigWeapon) {}
};

class obj_SuitCase : public SlotCase {
 public:
  obj_SuitCase() : SlotCase(EquipmentSlot::Suit) {}
};

class obj_rUrivoWeaponCase : public SlotCase {
 public:
  obj_rUrivoWeaponCase() : SlotCase(EquipmentSlot::rUrivoWeapon) {}
};

class obj_ShipLeftWeaponCase : public SlotCase {
 public:
  obj_ShipLeftWeaponCase() : SlotCase(EquipmentSlot::ShipLeftWeapon) {}
};

class obj_ShipRightWeaponCase : public SlotCase {
 public:
  obj_ShipRightWeaponCase() : SlotCase(EquipmentSlot::ShipRightWeapon) {}
};

class obj_ShipBigWeaponCase : public SlotCase {
 public:
  obj_ShipBigWeaponCase() : SlotCase(EquipmentSlot::ShipBigWeapon) {}
};

class obj_HullCase : public SlotCase {
 public:
  obj_HullCase() : SlotCase(EquipmentSlot::Hull) {}
};

// The case of that slot.
SlotCase& CreateSlotCase(EquipmentSlot slot, Vec2 at);

// The kinds of relic that an item in the slot may take.
std::span<const ItemType> RelicTypesFor(EquipmentSlot slot);
// How many of those have not been looked at.
int NewRelicsFor(EquipmentSlot slot);
// The tab that the slot is on, and the workshop section that crafts for it.
CraftSection SectionOf(EquipmentSlot slot);

}  // namespace kelvoran
