/*
 * Turns wheel notches and a held pointer's movement into vertical scroll, and gives 0 while the
 * pointer is over the other half.
 */
#include "progression/armory/half_scroll.h"

#include <utility>

#include "core/game.h"

namespace kelvoran {

double HalfScroll::Wheel() const {
  constexpr double kNotch = 50;
  return HoldsPointer() && !TheStage().OnPanel ? kNotch * TheInput().Wheel() : 0;
}

double HalfScroll::Drag() {
  const engine::Pointer& pointer = TheInput().PointerAt();
  // Without a last height, a drag's first frame gives 0 instead of a jump.
  if (!pointer.held || pointer.pressed || !HoldsPointer()) prevMouseY_.reset();
  if (!pointer.held || !HoldsPointer()) return 0;
  return pointer.at.y - std::exchange(prevMouseY_, pointer.at.y).value_or(pointer.at.y);
}

bool HalfScroll::HoldsPointer() const {
  return (TheInput().PointerAt().at.x < DisplaySize().x / 2) == (half_ == Half::Left);
}

}  // namespace kelvoran
