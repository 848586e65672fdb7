#pragma once

#include <string_view>

#include "home/base/buttons.h"

namespace kelvoran {

// A button in the game's pointed shape that acts on the press itself. While a panel is open, every press
// counts as one beside it.
class PressButton : public RomboidParent {
 public:
  // The size is given at GUI scale 1.
  explicit PressButton(Vec2 size) : RomboidParent(size) {}

  void OnPointer(const PointerEvent& event) override;

 protected:
  // The click is left to it, since a button that cannot be used stays silent.
  virtual void OnPress() = 0;
  // The moment to disarm.
  virtual void OnPressBeside() {}

  // A label that would run over the rim is set smaller.
  void DrawFace(Canvas& canvas, Color rim, std::string_view label, Color labelColor = kWhite,
                double labelScale = 1) const;
  // The scale at which DrawFace sets that label.
  double LabelScale(std::string_view label, double labelScale = 1) const;
};

// The red "!" that says there is something new behind a button.
void DrawNewMark(Canvas& canvas, Vec2 at, double shrink = 1);
// Where that "!" stands.
Rect NewMarkAround(Vec2 at);

}  // namespace kelvoran
