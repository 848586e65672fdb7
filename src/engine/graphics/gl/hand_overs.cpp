/*
 * Chooses where to split the picture's drawing by adding up triangle areas, batch by batch, until
 * they equal the picture's own.
 */
#include "engine/graphics/gl/hand_overs.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::ptrdiff_t kMostHandOvers = 3;

// In pixels, counting what lies outside the picture too: a guide to the threads' work, not a measure.
double AreaOf(const DrawList& frame, const Batch& batch) {
  // The cross product of two edges is twice a triangle's area; its sign depends only on the
  // winding, so it is dropped.
  double twice = 0;
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  for (std::uint32_t i = batch.firstIndex; i + 2 < end; i += 3) {
    const DrawVertex& a = frame.vertices[frame.indices[i]];
    const DrawVertex& b = frame.vertices[frame.indices[i + 1]];
    const DrawVertex& c = frame.vertices[frame.indices[i + 2]];
    twice +=
        std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y));
  }
  return twice / 2;
}

}  // namespace

std::vector<std::size_t> HandOvers(const DrawList& frame) {
  std::vector<std::size_t> before;
  const double screen = frame.picture.Width() * frame.picture.Height();
  double drawn = 0;
  for (std::size_t i = 0; i < frame.batches.size() && std::ssize(before) < kMostHandOvers; ++i) {
    const Batch& batch = frame.batches[i];
    if (batch.layer != 0) continue;
    // Tested before this batch is added, so a split falls between batches. With a screen of 480000
    // pixels and batches of 300000, 200000 and 50000, it comes before the third.
    if (drawn >= screen && screen > 0) {
      before.push_back(i);
      drawn = 0;
    }
    drawn += AreaOf(frame, batch);
  }
  return before;
}

}  // namespace engine
