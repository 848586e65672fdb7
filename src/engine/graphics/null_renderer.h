#pragma once

#include <cstddef>

#include "engine/graphics/renderer.h"

namespace engine {

// Shows nothing, and counts what it is given. One unit of the display is one pixel.
class NullRenderer final : public Renderer {
 public:
  Rect Picture(Vec2 displaySize) const override { return {0, 0, displaySize.x, displaySize.y}; }

  void Render(const DrawList& frame) override {
    ++frames;
    batches = frame.batches.size();
    triangles = frame.indices.size() / 3;
    glyphSheets = frame.glyphSheets.size();
  }

  int frames = 0;
  // Of the last frame.
  std::size_t batches = 0;
  std::size_t triangles = 0;
  std::size_t glyphSheets = 0;
};

}  // namespace engine
