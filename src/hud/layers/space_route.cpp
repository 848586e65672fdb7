/*
 * Follows a marked route in two stages that share the checkGps flag of SpaceMarkers. While the
 * flag is set, Check looks for the goal, and clears it once it has a fixed point or a body;
 * AddGoal draws nothing until then, and afterwards points the arrow at what was found.
 * StoreRoutePosition writes the tracked body's place into the game state, where Check reads it to
 * work out a fixed point from another sector.
 */
#include "hud/layers/space_route.h"

#include "core/game.h"
#include "core/toolkit/quest.h"
#include "hud/layers/marker_colors.h"
#include "space/bodies/satellite.h"
#include "space/bodies/wormhole.h"
#include "space/level/markers.h"
#include "space/level/space_controller.h"

namespace kelvoran {
namespace {

// As far as the tutorial is concerned.
constexpr double kArrivalDistance = 3000;

bool NamesBody(const Routes& route) {
  return route.WormHoleRoute || route.SatelliteRoute != kNoRoute || route.PlanetRoute != kNoRoute;
}

Instance* FindBody(const Routes& route) {
  engine::World& world = TheWorld();
  if (route.WormHoleRoute && world.Any<obj_WormHole>()) return world.First<obj_WormHole>();
  if (route.SatelliteRoute != kNoRoute) {
    for (auto& satellite : world.All<obj_Satellite>()) {
      if (satellite.solarSystemIndex == route.SatelliteRoute) return &satellite;
    }
    // Ends the search here, so that an astral body whose indices happen to match is not taken for
    // the satellite.
    return nullptr;
  }
  for (auto& body : world.All<obj_AstralParent>()) {
    if (body.solarSystemIndex == route.SolarSystemRoute &&
        body.planetIndex.value_or(kNoIndex) == route.PlanetRoute &&
        body.moonIndex.value_or(kNoIndex) == route.MoonRoute) {
      return &body;
    }
  }
  return nullptr;
}

void ReachGoal() {
  if (TheSettings().ShowTips) CheckQuest(kQuestReachGoal);
}

}  // namespace

void SpaceRoute::Check() {
  const GameState& state = TheState();
  SpaceMarkers& markers = TheSpaceMarkers();
  if (!markers.checkGps || !state.SpaceRouteActive) return;

  // Sectors count upward, and the room's y downward.
  const Vec2 sectorsAway{static_cast<double>(state.SectorRouteX - state.SectorX),
                         static_cast<double>(state.SectorY - state.SectorRouteY)};
  if (sectorsAway == Vec2{} && NamesBody(state)) {
    fixedPoint_.reset();
    markers.markedPlanet = FindBody(state);
    // A body that is not in the world yet leaves the flag set, and the next call searches again.
    markers.checkGps = !markers.markedPlanet.IsSet();
  } else {
    // For a route two sectors to the right and one up, sectorsAway is (2, -1), so the goal lies
    // two periods right of the stored point and one above it.
    fixedPoint_ = Vec2{state.RouteX, state.RouteY} + sectorsAway * kSectorPeriod;
    markers.checkGps = false;
  }
}

void SpaceRoute::AddGoal(GpsMarkers& gps) const {
  const SpaceMarkers& markers = TheSpaceMarkers();
  // This has to come before the test for a lost goal: during the search there is neither a point
  // nor a body, and the route would be ended at once.
  if (markers.checkGps || !TheState().SpaceRouteActive) return;

  const Instance* body = markers.markedPlanet.InPlay();
  if (!fixedPoint_ && body == nullptr) {
    TheState().SpaceRouteActive = false;
    ReachGoal();
    return;
  }
  // The fixed point goes first, so a body still marked from before does not draw the arrow while a
  // point is set.
  const Vec2 goal = fixedPoint_ ? *fixedPoint_ : body->Position();
  gps.AddGpsArrow(goal, "Goal", routeColor);
  if (Distance(gps.origin, goal) < kArrivalDistance) ReachGoal();
}

void StoreRoutePosition() {
  if (const Instance* body = TheSpaceMarkers().markedPlanet.Get()) {
    TheState().RouteX = body->x;
    TheState().RouteY = body->y;
  }
}

}  // namespace kelvoran
