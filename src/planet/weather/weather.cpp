#include "planet/weather/weather.h"

#include <cmath>

#include "core/game.h"

namespace kelvoran {
namespace {

// A green planet has so much more weather, and a rocky one so much less.
constexpr double kClimateFactor = 1.3;
constexpr double kMeteoritesPerDensity = 3;

}  // namespace

void obj_Weather::OnCreate() {
  // The sky is new on every visit.
  SeedFromClock();
  const double abundance = (planet_.green ? kClimateFactor : 1) / (planet_.rocky ? kClimateFactor : 1);
  precipitation.Start(type_, abundance, Position());
  while (std::ssize(meteorites) < std::ceil(kMeteoritesPerDensity * planet_.asteroidDensity)) {
    meteorites.emplace_back(Position());
  }
}

void obj_Weather::OnStep() {
  for (Meteorite& meteorite : meteorites) meteorite.Step();
  precipitation.Step();
}

void obj_Weather::OnDrawOverWorld(Canvas& canvas) {
  const auto drawAll = [&](void (Meteorite::*layer)(Canvas&) const) {
    for (const Meteorite& meteorite : meteorites) {
      if (meteorite.IsInSight()) (meteorite.*layer)(canvas);
    }
  };
  if (!TheStage().OnTitleScreen) drawAll(&Meteorite::DrawAlert);
  drawAll(&Meteorite::DrawShadow);
  drawAll(&Meteorite::DrawRock);
  precipitation.Draw(canvas);
}

void obj_Weather::Shift(Vec2 offset) {
  precipitation.Shift(offset);
  for (Meteorite& meteorite : meteorites) meteorite.Shift(offset);
}

}  // namespace kelvoran
