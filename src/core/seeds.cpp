#include "core/seeds.h"

#include "core/game.h"

namespace kelvoran {
namespace {

// Rounded, so that the last digits of a maths library cannot change a saved world.
double Bearing(Vec2 point) {
  constexpr double kStepsPerDegree = 1e9;
  return Round(Direction({}, point) * kStepsPerDegree) / kStepsPerDegree;
}

Vec2 QuadrantWeights(Sector sector) {
  if (sector.x > 0) return sector.y > 0 ? Vec2{1, 2} : Vec2{2, 1};
  return sector.y > 0 ? Vec2{2, 3.5} : Vec2{3.5, 2};
}

}  // namespace

double SectorSeed(double SEED, Sector sector) {
  const Vec2 point{static_cast<double>(sector.x), static_cast<double>(sector.y)};
  const Vec2 weights = QuadrantWeights(sector);
  return SEED + weights.x * point.x + weights.y * point.y + Bearing(point);
}

double GetSeed(Sector sector) {
  TheRandom().Seed(TheState().SEED);
  return SectorSeed(TheState().SEED, sector);
}

double GetSeed() { return GetSeed(TheState().CurrentSector()); }

}  // namespace kelvoran
