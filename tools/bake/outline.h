#pragma once

#include <vector>

#include "bake/image.h"

namespace bake {

struct Corner {
  double x = 0;
  double y = 0;
};

// A convex polygon, at most `mostCorners` corners and clockwise on the screen, in the frame's pixels from its
// top left, that holds every point at which the drawn frame can show anything: wherever sampling it on its
// page, bilinearly at any of its mip levels, may read a texel that is not empty. It stays within the part of
// the page that a sprite's frame is drawn with: the frame and one texel round it, which repeats its edge.
// Levels halve from a corner of the frame, as they do on a page whose frames start on a grid of blocks.
std::vector<Corner> FittedOutline(const Image& frame, int mipLevels, int mostCorners);

// Of a polygon in either turn.
double AreaOf(const std::vector<Corner>& polygon);

}  // namespace bake
