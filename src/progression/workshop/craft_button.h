#pragma once

#include "progression/press_button.h"

namespace kelvoran {

// Crafts the chosen design on a second press: pays for it, stores it and puts it on at once. A press
// anywhere else disarms it.
class obj_CreateItemButton : public PressButton {
 public:
  obj_CreateItemButton() : PressButton({600, 70}) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool armed = false;
  // The inventory was full when last asked: at the start, and after each craft.
  bool full = false;

 private:
  void OnPress() override;
  void OnPressBeside() override { armed = false; }
  void Craft();
};

}  // namespace kelvoran
