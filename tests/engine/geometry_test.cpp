/*
 * Pins down the conventions of the plane geometry, where y grows downwards, and of the mapping
 * between room and display.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include "engine/graphics/view.h"

namespace engine {
namespace {

TEST(Geometry, AnglesRunCounterclockwiseWithUpAtNinety) {
  EXPECT_EQ(Polar(5, 90), (Vec2{0, -5}));
  EXPECT_EQ(Polar(5, -180), (Vec2{-5, 0}));
  EXPECT_EQ(Turned({2, 1}, 90), (Vec2{1, -2}));
  EXPECT_EQ(Direction({1, 1}, {1, 9}), 270);
  EXPECT_EQ(Direction({1, 1}, {1, 1}), 0);
  EXPECT_NEAR(Direction({}, Polar(3, 200)), 200, 1e-9);
  // The shorter way round, with its sign: 710 is 350, which lies 20 before 10.
  EXPECT_EQ(AngleTo(350, 10), 20);
  EXPECT_EQ(AngleTo(10, 710), -20);
  // -1e-20 plus 360 rounds to 360 itself, which must still come out as 0.
  for (const double whole : {-1e-20, 360.0, -720.0}) EXPECT_EQ(WrapAngle(whole), 0);
}

TEST(Geometry, ShapesIncludeTheirEdgesAndMayBeFlat) {
  EXPECT_TRUE(InTriangle({5, 0}, {0, 0}, {10, 0}, {0, 10}));
  EXPECT_TRUE(InTriangle({2, 2}, {0, 0}, {0, 10}, {10, 0}));
  EXPECT_FALSE(InTriangle({6, 6}, {0, 0}, {10, 0}, {0, 10}));
  // With all corners on one line every cross product is zero, so their signs alone cannot rule out
  // 20,0.
  EXPECT_FALSE(InTriangle({20, 0}, {0, 0}, {10, 0}, {5, 0}));
  EXPECT_FALSE(InTriangle({1, 1}, {}, {}, {}));
  EXPECT_EQ(DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5);
  EXPECT_EQ(DistanceToSegment({3, 4}, {}, {}), 5);
  EXPECT_EQ(Gap({0, 0, 10, 10}, {13, 14, 20, 20}), 5);
  EXPECT_EQ(Gap({0, 0, 10, 10}, {5, 5, 20, 20}), 0);
}

TEST(View, MapsBothWaysWhenZoomedAndTurned) {
  constexpr Vec2 kDisplay{1920, 1080};
  View view{.left = 50000, .top = 700, .width = 960, .height = 540};
  // The view is half the display's size: 50000 + 200 / 2 and 700 + 100 / 2.
  EXPECT_EQ(view.ToRoom({200, 100}, kDisplay), (Vec2{50100, 750}));
  view.angle = 15;
  EXPECT_LT(Distance(view.ToDisplay(view.ToRoom({200, 100}, kDisplay), kDisplay), {200, 100}), 1e-6);
}

}  // namespace
}  // namespace engine
