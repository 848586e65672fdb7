#pragma once

#include <vector>

#include "engine/graphics/batcher.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/glyph_cache.h"

namespace engine {

// What the canvas's source files share. Positions stay doubles until they are pixels of the picture, so a
// scene far from the room's corner is as steady as one near it.
struct Canvas::State {
  State(Renderer& renderer, const Catalog& catalog, const Typesetter& typesetter, Vec2 displaySize)
      : renderer(renderer),
        catalog(catalog),
        typesetter(typesetter),
        displaySize(displaySize),
        glyphs(typesetter) {}

  void SetPass(const Transform& transform) {
    toPixels = transform;
    pixelsPerUnit = transform.Magnification();
    upright = transform.IsUpright();
  }
  // Whether anything within `reach` units of the point may be seen.
  bool Near(Vec2 at, double reach) const {
    const Vec2 centre = toPixels.Point(at);
    const double x = reach * (std::abs(toPixels.xAxis.x) + std::abs(toPixels.yAxis.x)) + 1;
    const double y = reach * (std::abs(toPixels.xAxis.y) + std::abs(toPixels.yAxis.y)) + 1;
    return batcher.InSight({centre.x - x, centre.y - y, centre.x + x, centre.y + y});
  }

  Renderer& renderer;
  const Catalog& catalog;
  const Typesetter& typesetter;
  Vec2 displaySize;
  Transform displayToPixels;

  // Of the present pass.
  Transform toPixels;
  double pixelsPerUnit = 1;
  bool upright = true;
  bool inWorld = false;

  Batcher batcher;
  GlyphCache glyphs;
  // Room for the outline of the shape that is being drawn.
  std::vector<Vec2> path;
};

}  // namespace engine
