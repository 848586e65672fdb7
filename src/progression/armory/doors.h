#pragma once

#include "actors/items/crafting_templates.h"
#include "progression/press_button.h"

// The armory's buttons that lead to the inventory and to the workshop.
namespace kelvoran {

// Opens the whole inventory, and shows how full it is.
class obj_ShowInventoryButton : public PressButton {
 public:
  obj_ShowInventoryButton();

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
  explicit obj_ToCreationParent(CraftSection section);

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;

  CraftSection section;
};

// Whether the section has designs that have not been looked at.
bool HasNewDesigns(CraftSection section);

}  // namespace kelvoran
