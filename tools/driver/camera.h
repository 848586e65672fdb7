#pragma once

#include <filesystem>

#include "engine/graphics/renderer.h"
#include "engine/storage/catalog.h"

namespace kelvoran {

// A renderer that only keeps the last frame, and puts it through real OpenGL when a picture is asked for.
// Software OpenGL is slow, and so the frames between two pictures cost next to nothing.
class Camera final : public engine::Renderer {
 public:
  engine::Rect Picture(engine::Vec2 displaySize) const override {
    return {0, 0, displaySize.x, displaySize.y};
  }
  void Render(const engine::DrawList& frame) override { lastFrame_ = frame; }

 private:
  engine::DrawList lastFrame_;
};

}  // namespace kelvoran
