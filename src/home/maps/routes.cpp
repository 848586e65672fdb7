/*
 * Finds the sector that holds a map point, and puts a chosen route into the game state and the
 * save.
 */
#include "home/maps/routes.h"

#include <cmath>

#include "core/game.h"
#include "core/palette.h"
#include "core/saves/fields.h"
#include "core/saves/saved_fields.h"
#include "core/scores/achievements.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/quest.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {

Vec2 SectorOffset(Sector from, Sector to) {
  return {(to.x - from.x) * rm_SectorMap.width, (from.y - to.y) * rm_SectorMap.height};
}

namespace {

// Along one axis of the room. A point on the very rim counts as across.
int SectorsBeyond(double position) {
  // Position 4 gives -1 and 5 gives 0; side - 5 still gives 0 and side - 4 gives 1. PointGoal uses
  // this for y too, so the room must be as high as it is wide.
  const double side = rm_SectorMap.width;
  if (position < kSectorRim) return static_cast<int>(std::floor((position - kSectorRim) / side));
  return static_cast<int>(std::ceil((position + kSectorRim) / side)) - 1;
}

}  // namespace

RouteGoal PointGoal(Sector sector, Vec2 point) {
  // Sector rows count upwards while y grows downwards, hence the minus.
  const Sector holder{sector.x + SectorsBeyond(point.x), sector.y - SectorsBeyond(point.y)};
  return {holder, point + SectorOffset(holder, sector)};
}

void MarkRoute(const RouteGoal& goal) {
  CheckQuest(kQuestMarkRoute);
  AddAchievement(Achievement::Route);
  ClickSound();
  PopUp("Optimal route traced boss.", kGreen);

  GameState& state = TheState();
  state.SpaceRouteActive = true;
  state.SectorRouteX = goal.sector.x;
  state.SectorRouteY = goal.sector.y;
  state.RouteX = goal.point.x;
  state.RouteY = goal.point.y;
  // Targets that the goal leaves at their defaults clear those of the former route.
  state.WormHoleRoute = goal.WormHoleRoute;
  state.SatelliteRoute = goal.SatelliteRoute;
  state.SolarSystemRoute = goal.SolarSystemRoute;
  state.PlanetRoute = goal.PlanetRoute;
  state.MoonRoute = goal.MoonRoute;
  // Writes what the state holds, so it comes after the fields are set.
  SaveRoutes();
}

void SaveRoutes() {
  const SaveOpen save;
  VisitRoutes<FieldWriter>(*save, TheState());
}

}  // namespace kelvoran
