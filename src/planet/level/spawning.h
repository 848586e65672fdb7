#pragma once

#include <span>

#include "core/vocabulary.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

class Creep;

// What a planet's wildlife is drawn from.
struct Wildlife {
  std::span<const CreatureKind> randomMob;
  double assaultTier = 0;
  double tierIncreaseProv = 0;
  // Above 0, one creature in so many comes as a Rodideroz ghost.
  double hauntedProv = 0;
};

// A pack takes one more creature, up to its budget, while a draw below kPackDraw is at most kPackGrowsUpTo:
// three times in four. The draw comes before the budget is looked at, so a pack always takes it.
inline constexpr double kPackDraw = 2;
inline constexpr double kPackGrowsUpTo = 1.5;
constexpr bool PackGrows(double draw) { return draw <= kPackGrowsUpTo; }

// A pack of one kind, no stronger than the budget, scattered over the square round `centre`.
void SpawnRandomMobPlanet(const Wildlife& wildlife, Vec2 centre, bool beamIn, double budget);
// Likewise, but it starts out of sight and migrates past `goal`.
void SpawnRandomMobPlanetRoaming(const Wildlife& wildlife, Vec2 goal, bool beamIn, double budget);
// One Rodideroz or trooper, on free ground within half a square of `near`.
Creep& SpawnMobPlanet(Vec2 near, CreatureKind kind, bool beamIn, double tierIncreaseProv);

// The Solargon of an earlier visit, a square away from the player.
void PlaceSolargon(Vec2 player);
// One that glides in from beyond the view.
void LandSolargon(Vec2 player);

}  // namespace kelvoran
