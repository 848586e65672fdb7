#pragma once

#include "engine/geometry.h"

namespace engine {

// The rectangle of the room that fills the display, turned about its centre by `angle`: a positive angle
// turns the picture counterclockwise.
struct View {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double angle = 0;

  Rect Bounds() const { return {left, top, left + width, top + height}; }
  Vec2 Centre() const { return {left + width / 2, top + height / 2}; }
  void CentreOn(Vec2 point) {
    left = point.x - width / 2;
    top = point.y - height / 2;
  }
  Vec2 ToRoom(Vec2 displayPoint, Vec2 displaySize) const;
  Vec2 ToDisplay(Vec2 roomPoint, Vec2 displaySize) const;
};

}  // namespace engine
