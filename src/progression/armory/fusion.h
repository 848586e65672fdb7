#pragma once

#include <vector>

#include "progression/press_button.h"

namespace kelvoran {

// The relic list's button. A first press starts picking relics, while the details panel previews what they
// would give; a second fuses them. Nothing changes in the inventory before that.
class obj_MergeAddon : public PressButton {
 public:
  obj_MergeAddon() : PressButton({300, 50}) {}

  void OnDraw(Canvas& canvas) override;
  void OnRemove() override { End(); }

  bool IsSelecting() const { return selected; }
  bool HasPicked(int relic) const;
  // Picks the relic, or puts it back.
  void Toggle(int relic);
  // Forgets the picks.
  void End();

 private:
  void OnPress() override;
  void Confirm();

  bool selected = false;
  // Inventory indices, in the order picked.
  std::vector<int> picks;
  double cost = 0;
};

// There while relics are being picked.
class obj_CancelMergeAddon : public PressButton {
 public:
  obj_CancelMergeAddon() : PressButton({200, 50}) {}

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
};

// Null unless relics are being picked.
obj_MergeAddon* RunningFusion();

}  // namespace kelvoran
