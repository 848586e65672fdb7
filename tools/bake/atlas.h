#pragma once

#include <string>
#include <vector>

#include "bake/strip.h"

namespace bake {

// The frames of all sprites, laid out on pages. Groups share no page, and a tile's frame has one to itself.
struct Atlas {
  struct Placement {
    int sprite = 0;  // in the manifest
    int frame = 0;
    int x = 0;
    int y = 0;
  };

  struct Page {
    std::string name;
    std::string group;
    int width = 0;
    int height = 0;
    bool tile = false;
    std::vector<Placement> placements;
    // For a tile that is mostly empty: boxes that hold all that it shows, with every texel that smoothing
    // reaches from them. They are drawn alone; a tile without them is drawn whole.
    std::vector<Rect> patches;
  };

  std::vector<Page> pages;
};

// `strips` has one strip for each of `sprites`.
Atlas LayOutAtlas(const std::vector<SpriteLine>& sprites, const std::vector<Strip>& strips);

// The page as a PNG.
std::string BakePage(const Atlas::Page& page, const std::vector<Strip>& strips, const Cache& cache);

}  // namespace bake
