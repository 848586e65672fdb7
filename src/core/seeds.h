#pragma once

#include "core/places.h"

// Nothing generated is stored: each place is rebuilt from a seed of its own. These sums are therefore part of
// the save format.
namespace kelvoran {

// A world seed lies above 0 and below this.
inline constexpr double kSeedLimit = 5646546;

double SectorSeed(double SEED, Sector sector);
// The same in the running game. It leaves TheRandom() seeded with the world's seed.
double GetSeed(Sector sector);
// Of the sector that the player is in.
double GetSeed();

// Of the square (xx, yy) of a planet. Squares mirrored about xx = -1 or yy = -14 share theirs.
constexpr double PlanetSeed(double mainSeed, int xx, int yy) {
  return mainSeed - xx * xx - 2 * xx + yy * yy + 28 * yy;
}

}  // namespace kelvoran
