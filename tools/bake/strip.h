#pragma once

#include <string>
#include <vector>

#include "bake/cache.h"
#include "bake/image.h"
#include "bake/manifest.h"

namespace bake {

// No texture is wider or higher than this.
constexpr int kMaxPageSize = 2048;

// A sprite as pixels: its frames, each cut down to what shows (a tile's stay whole).
struct Strip {
  struct Frame {
    int left = 0;  // where the image lay in its cell
    int top = 0;
    Image image;
  };

  std::string digest;  // the same for the same pixels
  int cellWidth = 0;
  int cellHeight = 0;
  std::vector<Frame> frames;
};

// Throws Error on a faulty drawing or an empty frame.
Strip BakeStrip(const SpriteLine& sprite, const std::string& svg, const Cache& cache);

// A magenta box for every frame.
Strip StandInStrip(const SpriteLine& sprite);

}  // namespace bake
