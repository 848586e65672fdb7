#pragma once

#include <optional>

namespace kelvoran {

// The wheel and the drag over one half of the display.
class HalfScroll {
 public:
  enum class Half { Left, Right };

  explicit HalfScroll(Half half) : half_(half) {}

  // Both give how far down the contents move in this frame. Ask once a frame.
  double Wheel() const;
  double Drag();

 private:
  bool HoldsPointer() const;

  Half half_;
  std::optional<double> prevMouseY_;
};

}  // namespace kelvoran
