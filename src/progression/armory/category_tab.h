#pragma once

#include <vector>

#include "actors/items/crafting_templates.h"
#include "progression/press_button.h"

namespace kelvoran {

// One of the armory's three tabs. The selected one owns the cases and the buttons of its side of things.
class obj_CategoryButtonParent : public PressButton {
 public:
  explicit obj_CategoryButtonParent(CraftSection section);

  CraftSection Section() const { return section; }
  void OnDraw(Canvas& canvas) override;

  // Selects it and makes its controls.
  void Open();

 private:
  void OnPress() override;
  void Close();
  bool HasNews() const;

  template <class Control, class... Args>
  Control& Add(Vec2 at, Args&&... args);

  CraftSection section;
  bool selected = false;
  std::vector<Handle<Instance>> controls;
};

// The tabs of the character, the ship and the droid.
class obj_CategoryItems : public obj_CategoryButtonParent {
 public:
  obj_CategoryItems() : obj_CategoryButtonParent(CraftSection::PersonalGear) {}
};

class obj_CategoryShip : public obj_CategoryButtonParent {
 public:
  obj_CategoryShip() : obj_CategoryButtonParent(CraftSection::ShipParts) {}
};

class obj_CategoryRUrivo : public obj_CategoryButtonParent {
 public:
  obj_CategoryRUrivo() : obj_CategoryButtonParent(CraftSection::rUrivo) {}
};

}  // namespace kelvoran
