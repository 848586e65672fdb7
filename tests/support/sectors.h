#pragma once

#include "support/play.h"
#include "worldgen/sector.h"

// Ways to begin in a sector that holds what is wanted, in the galaxy of the usual seed.
namespace kelvoran {

// Far from every body, and from the borders.
inline constexpr Vec2 kOpenSpace{10000, 10000};

inline SectorDescription DescribeSector(PlayMode mode, Sector sector) {
  Random random;
  return GenerateSector({.SEED = StartOptions().seed, .mode = mode}, sector, random);
}

// The first of a row of an explorer's sectors that suits.
template <class Test>
SectorDescription FindSector(Test suits) {
  for (Sector sector{5, 3};; ++sector.x) {
    SectorDescription system = DescribeSector(PlayMode::Exploration, sector);
    if (suits(system)) return system;
  }
}

// A game in progress, whose ship beams in at that spot.
inline StartOptions InSector(PlayMode mode, Sector sector, Vec2 at = kOpenSpace, double time = 1) {
  return {.mode = mode, .prepare = [=](GameState& state) {
            state.FirstSave = state.TakeOffToSpace = false;
            state.Time = time;
            state.SectorX = sector.x;
            state.SectorY = sector.y;
            state.PlayerX = at.x;
            state.PlayerY = at.y;
          }};
}

}  // namespace kelvoran
