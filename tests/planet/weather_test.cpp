/*
 * Steps snow, meteorites and the light controller by hand, so that frames can be counted exactly,
 * and holds their extremes against fixed bounds.
 */
#include "planet/weather/weather.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "core/toolkit/camera.h"
#include "planet/weather/light_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

TEST(Weather, ShowersComeAndGoWithinTheirBounds) {
  const EmptyRoom room(rm_Planet);
  Precipitation snow;
  snow.Start(WeatherType::Snow, 1, TheView().Centre());
  EXPECT_EQ(snow.maxSize, 35);
  // Each starts at the opposite end, so the shower has to reach both bounds, and a size beyond
  // either would show too.
  int least = snow.maxSize;
  int most = 0;
  for (int frame = 0; frame < 100000; ++frame) {
    snow.Step();
    least = std::min(least, snow.size);
    most = std::max(most, snow.size);
  }
  EXPECT_EQ(least, 0);
  EXPECT_EQ(most, snow.maxSize);

  SetZoom(0.5);
  snow.Step();
  // Half of 35 is 17.5, cut down to 17.
  EXPECT_EQ(snow.maxSize, 17);
}

TEST(Weather, AMeteoriteStrikesOnIts48thFrame) {
  const EmptyRoom room(rm_Planet);
  auto& weather = TheWorld().Create<obj_Weather>({}, WeatherType::Ash, PlanetFill{.asteroidDensity = 1.2});
  ASSERT_EQ(weather.meteorites.size(), 4U);
  Meteorite& meteorite = weather.meteorites[0];
  while (meteorite.mHeight != kSkyHeight) meteorite.Step();

  // Starting from the top of a fall, one target stands 1 inside the blast radius and the other 1
  // outside, which pins down both the radius and the frame.
  const double radius = 115 * meteorite.mSize;
  auto& near = TheWorld().Create<obj_AliveParent>(meteorite.mDest + Vec2{radius - 1, 0});
  auto& far = TheWorld().Create<obj_AliveParent>(meteorite.mDest + Vec2{radius + 1, 0});
  near.hp = near.maxHp = far.hp = far.maxHp = 1000;
  for (int frame = 0; frame < 47; ++frame) meteorite.Step();
  EXPECT_EQ(near.hp, 1000);
  meteorite.Step();
  EXPECT_LT(near.hp, 1000);
  EXPECT_EQ(far.hp, 1000);
}

TEST(Weather, ShadowsSwingWhicheverWayThePlanetTurns) {
  EmptyRoom room(rm_Planet);
  TheState().Time = 1000;
  // Each turn gets a new controller, and both directions must swing the shadow between the same 6
  // and 9.
  for (const double rotation : {1, -1, 1, -1, 1, -1}) {
    TheState().PlanetRotation = rotation;
    obj_LightController light;
    light.OnCreate();
    double shortest = 100;
    double longest = 0;
    for (int frame = 0; frame < 220; ++frame) {
      light.OnStep();
      shortest = std::min(shortest, TheStage().ShadowDist);
      longest = std::max(longest, TheStage().ShadowDist);
    }
    EXPECT_NEAR(shortest, 6, 0.05);
    EXPECT_NEAR(longest, 9, 0.05);
  }
}

}  // namespace
}  // namespace kelvoran
