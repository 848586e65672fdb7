#pragma once

#include <string_view>

#include "actors/items/crafting_templates.h"
#include "progression/press_button.h"

// The armory's buttons that lead to the inventory and to the workshop.
namespace kelvoran {

// Opens the whole inventory, and shows how full it is.
class obj_ShowInventoryButton : public PressButton {
 public:
  obj_ShowInventoryButton();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
};

class obj_ToWorkshop : public PressButton {
 public:
  obj_ToWorkshop() : PressButton({300, 100}) {}

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
};

// The inventory overlay's shortcut to one section of the workshop.
class obj_ToCreationParent : public PressButton {
 public:
  void OnDraw(Canvas& canvas) override;

 protected:
  obj_ToCreationParent(CraftSection section, std::string_view label);

 private:
  void OnPress() override;

  CraftSection section;
  std::string_view label;
};

class obj_ToEquipmentCreation : public obj_ToCreationParent {
 public:
  obj_ToEquipmentCreation() : obj_ToCreationParent(CraftSection::PersonalGear, "CRAFT NEW ITEM") {}
};

class obj_ToPartsCreation : public obj_ToCreationParent {
 public:
  obj_ToPartsCreation() : obj_ToCreationParent(CraftSection::ShipParts, "CRAFT NEW PART") {}
};

class obj_TorUrivoCreation : public obj_ToCreationParent {
 public:
  obj_TorUrivoCreation() : obj_ToCreationParent(CraftSection::rUrivo, "CRAFT NEW CHASSIS") {}
};

// The shortcut to the section that crafts for the slot.
// How far down SHOW INVENTORY and the count beneath it reach.
double ShowInventoryFoot();

void CreateCraftShortcut(CraftSection section, Vec2 at);

// Whether the section has designs that have not been looked at.
bool HasNewDesigns(CraftSection section);

}  // namespace kelvoran
