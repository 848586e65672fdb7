#pragma once

#include <vector>

#include "planet/level/wrap.h"
#include "planet/weather/meteorite.h"
#include "planet/weather/precipitation.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {

// All that falls from a planet's sky: its biome's weather and, under an asteroid ring, meteorites. Create it
// where the character stands.
class obj_Weather : public SkyObject {
 public:
  obj_Weather(WeatherType type, const PlanetFill& planet) : type_(type), planet_(planet) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDrawOverWorld(Canvas& canvas) override;
  void Shift(Vec2 offset) override;

  Precipitation precipitation;
  std::vector<Meteorite> meteorites;

 private:
  WeatherType type_;
  PlanetFill planet_;
};

}  // namespace kelvoran
