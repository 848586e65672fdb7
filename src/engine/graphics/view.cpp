/*
 * Converts points between display and room about the view's centre; ToRoom scales and then turns
 * back, ToDisplay turns and then scales, so each undoes the other.
 */
#include "engine/graphics/view.h"

namespace engine {

Vec2 View::ToRoom(Vec2 displayPoint, Vec2 displaySize) const {
  const Vec2 offset = displayPoint - displaySize / 2;
  return Centre() + Turned({offset.x * (width / displaySize.x), offset.y * (height / displaySize.y)}, -angle);
}

Vec2 View::ToDisplay(Vec2 roomPoint, Vec2 displaySize) const {
  const Vec2 offset = Turned(roomPoint - Centre(), angle);
  return displaySize / 2 + Vec2{offset.x * (displaySize.x / width), offset.y * (displaySize.y / height)};
}

}  // namespace engine
