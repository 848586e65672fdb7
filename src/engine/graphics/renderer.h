#pragma once

#include "engine/geometry.h"
#include "engine/graphics/draw_list.h"

namespace engine {

// Turns the canvas's triangles into pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // The pixels of the output that a display of this size fills.
  virtual Rect Picture(Vec2 displaySize) const = 0;
  virtual void Render(const DrawList& frame) = 0;
};

// The largest box of the display's shape in the middle of the output, in whole pixels and never empty.
Rect Letterbox(Vec2 displaySize, Vec2 outputSize);

}  // namespace engine
