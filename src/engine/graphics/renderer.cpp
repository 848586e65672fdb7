/*
 * Scales a display by the smaller of the two axis ratios, so that both sides fit, and centres it.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Letterbox(Vec2 displaySize, Vec2 outputSize) {
  const double scale = std::min(outputSize.x / displaySize.x, outputSize.y / displaySize.y);
  const double width = std::max(1.0, std::round(displaySize.x * scale));
  const double height = std::max(1.0, std::round(displaySize.y * scale));
  // An odd leftover pixel goes to the right or bottom: 481 spare columns leave 240 on the left.
  const double left = std::floor((outputSize.x - width) / 2);
  const double top = std::floor((outputSize.y - height) / 2);
  return {left, top, left + width, top + height};
}

}  // namespace engine
