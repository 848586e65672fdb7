#pragma once

#include <optional>

#include "progression/press_button.h"

// The two buttons under the details panel, which act on the selected item.
namespace kelvoran {

// Takes an item out of its slot, or a relic off its item.
class obj_EquipButton : public PressButton {
 public:
  obj_EquipButton() : PressButton({200, 50}) {}

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
};

// Destroys an item or a relic for its refund, on a second press.
class obj_RecycleButton : public PressButton {
 public:
  obj_RecycleButton() : PressButton({250, 50}) {}

  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
  void OnPressBeside() override { confirm.reset(); }

  // The index that it is armed for, and so the only one that it can destroy.
  std::optional<int> confirm;
};

}  // namespace kelvoran
