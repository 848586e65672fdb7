#pragma once

#include "core/game_state.h"
#include "core/vocabulary.h"

namespace kelvoran {

// What the one space route can lead to. With nothing but a sector and a point, it is that point.
struct RouteGoal {
  Sector sector;
  Vec2 point;
  bool WormHoleRoute = false;
  int SatelliteRoute = kNoRoute;
  int SolarSystemRoute = kNoRoute;
  int PlanetRoute = kNoRoute;
  int MoonRoute = kNoRoute;
};

// Whatever comes this near the edge of a sector is in the next one.
inline constexpr double kSectorRim = 5;

// From one sector's corner to another's, as the sector map lays them side by side.
Vec2 SectorOffset(Sector from, Sector to);
// A point that may lie beyond the edge of the sector in whose coordinates it is given.
RouteGoal PointGoal(Sector sector, Vec2 point);

// Replaces the space route, and tells the player so.
void MarkRoute(const RouteGoal& goal);
// Writes the space route and the planet's into the save text.
void SaveRoutes();

}  // namespace kelvoran
