/*
 * Works out, from a sector's distance to 0,0, when darkness arrives and how strong the Empire is.
 * Sector 3,4 lies 5 away, so its eclipse comes after 5 * 450 = 2250 seconds of frames, and its
 * assault tier is 1 - 5 / 100 = 0.95.
 */
#include "worldgen/galaxy.h"

#include "core/vocabulary.h"

namespace kelvoran {
namespace {

constexpr double kDarknessFramesPerSector = 450 * kSecond;
constexpr double kAssaultReach = 100;

double DistanceFromOrigin(Sector sector) {
  return engine::Length({static_cast<double>(sector.x), static_cast<double>(sector.y)});
}

}  // namespace

Galaxy Galaxy::Of(const GameState& state) {
  return {.SEED = state.SEED,
          .mode = state.GameMode,
          .UnfadingDead = state.UnfadingDead,
          .firstSector = {state.FirstSectorX, state.FirstSectorY}};
}

double SectorEclipseTime(Sector sector) { return DistanceFromOrigin(sector) * kDarknessFramesPerSector; }

double AssaultTier(PlayMode mode, Sector sector) {
  return mode == PlayMode::Assault ? 1 - Round(DistanceFromOrigin(sector)) / kAssaultReach : 0;
}

bool IsEmpirePlanet(const GameState& state, Sector sector, int planetIndex, std::optional<int> moonIndex) {
  // Planets count from 1 outward, so this is the innermost one, never a moon.
  return state.GameMode == PlayMode::Assault && !state.EmpireDestroyed && sector == Sector{} &&
         planetIndex == 1 && !moonIndex;
}

}  // namespace kelvoran
