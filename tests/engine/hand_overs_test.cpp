/*
 * Checks before which batches of a frame HandOvers places a hand-over, given as indices into the
 * batches. Frame builds each batch as a rectangle whose height sets how many screens it covers.
 */
#include "engine/graphics/gl/hand_overs.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Layer 0 is the picture itself; the other layers are surfaces.
struct Drawn {
  int layer;
  // In screens of the picture.
  double screens;
};

// Each batch one rectangle as wide as the picture of 100x100.
DrawList Frame(std::initializer_list<Drawn> drawn) {
  DrawList frame{.picture = {0, 0, 100, 100}};
  for (const auto& [layer, screens] : drawn) {
    frame.batches.push_back(
        {.layer = layer, .firstIndex = static_cast<std::uint32_t>(frame.indices.size()), .indexCount = 6});
    const auto first = static_cast<std::uint32_t>(frame.vertices.size());
    const auto height = static_cast<float>(screens * 100);
    for (const auto& [x, y] : {std::pair{0.F, 0.F}, {100.F, 0.F}, {100.F, height}, {0.F, height}}) {
      frame.vertices.push_back({.x = x, .y = y, .u = 0, .v = 0, .ink = {}});
    }
    // Two triangles over the four corners just added, counted from the first of them.
    frame.indices.insert(frame.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  }
  return frame;
}

// In "a screen in parts", 0.6 + 0.3 + 0.2 passes one screen with batch 2, so the hand-over comes
// before batch 3. Among surfaces, the screen is full after batch 3, but batch 4 is a surface's, so
// it comes before 5.
TEST(HandOvers, ComeOnceAScreenIsDrawnOnThePictureAtMostThreeTimes) {
  const struct {
    const char* what;
    DrawList frame;
    std::vector<std::size_t> before;
  } cases[] = {
      {"less than a screen", Frame({{0, 0.5}, {0, 0.4}}), {}},
      {"a screen at once", Frame({{0, 1}, {0, 0.1}, {0, 1.5}, {0, 0.1}}), {1, 3}},
      {"a screen in parts", Frame({{0, 0.6}, {0, 0.3}, {0, 0.2}, {0, 0.1}}), {3}},
      {"surfaces neither count nor wait", Frame({{1, 5}, {0, 0.5}, {1, 5}, {0, 0.5}, {1, 1}, {0, 0}}), {5}},
      {"no more than three", Frame({{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}}), {1, 2, 3}},
      {"nothing after the last", Frame({{0, 0.2}, {0, 3}}), {}},
  };
  for (const auto& [what, frame, before] : cases) {
    EXPECT_EQ(HandOvers(frame), before) << what;
  }
}

}  // namespace
}  // namespace engine
