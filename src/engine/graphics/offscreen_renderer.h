#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/platform.h"

namespace engine {

class Catalog;

// What a frame asked of the rasteriser.
struct FrameCounts {
  // On the picture and on surfaces alike: each pixel drawn over twice counts twice.
  std::int64_t fragments = 0;
  int drawCalls = 0;
  // How many times a surface was emptied and drawn on.
  int surfaces = 0;
};

// The real renderer with no display. It keeps the last frame and rasterises it only when asked, so frames
// that nobody looks at cost as little as with the null renderer, and OpenGL is not even started before the
// first look.
//
//   SavePng(renderer.Screenshot(), "title.png");
class OffscreenRenderer final : public Renderer {
 public:
  // The size is in pixels.
  OffscreenRenderer(const Catalog& catalog, int width, int height);
  ~OffscreenRenderer() override;

  Rect Picture(Vec2 displaySize) const override;
  void Render(const DrawList& frame) override { frame_ = frame; }

  void Apply(const GraphicsOptions& options) { options_ = options; }
  // Draws the last frame and waits until it is done. Both throw FatalError when there is no usable OpenGL.
  void Rasterise();
  // The same, counting as it goes. The count costs the rasteriser a little, so timings leave it out.
  FrameCounts RasteriseCounting();
  Image Screenshot();

 private:
  struct Context;

  const Catalog& catalog_;
  Vec2 size_;
  GraphicsOptions options_;
  DrawList frame_;
  std::unique_ptr<Context> context_;
};

}  // namespace engine
