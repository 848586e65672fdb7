/*
 * Turns a body of the sector map into a route goal, and keeps the green marker of the active space
 * route in its place. Mark stores the goal and forgets the old body, Follow finds the new one and
 * sets the position, and the line, circle and label are then drawn from that position.
 */
#include "home/maps/sector/route_marker.h"

#include <algorithm>

#include "core/game.h"
#include "home/maps/sector/markers.h"

namespace kelvoran {
namespace {

constexpr double kPointDiameter = 375;

// The kinds are tested in this order: a wormhole matches by type alone, a satellite by its index,
// and everything else by its three indices.
bool LeadsTo(const Routes& route, const obj_SectorMapAstralParent& body) {
  if (route.WormHoleRoute) return body.astralType == MarkerType::WormHole;
  if (route.SatelliteRoute != kNoRoute) {
    return body.astralType == MarkerType::Satellite && body.solarSystemIndex == route.SatelliteRoute;
  }
  return body.HasIndices(route.SolarSystemRoute, route.PlanetRoute, route.MoonRoute);
}

}  // namespace

RouteGoal GoalAt(Sector sector, const obj_SectorMapAstralParent& body) {
  RouteGoal goal{sector, body.Position(), body.astralType == MarkerType::WormHole};
  if (body.astralType == MarkerType::Satellite) goal.SatelliteRoute = body.solarSystemIndex;
  if (body.Is<obj_SectorMapPlanetParent>()) {
    goal.SolarSystemRoute = body.solarSystemIndex;
    goal.PlanetRoute = body.planetIndex;
    goal.MoonRoute = body.moonIndex;
  }
  return goal;
}

void RouteMarker::Mark(const RouteGoal& goal) {
  MarkRoute(goal);
  // Follow searches only while this handle is unset, so a body left in it would hold the marker to
  // the former route.
  routePlanet = {};
  pulse.Start();
}

void RouteMarker::Follow(Sector viewed) {
  const GameState& state = TheState();
  if (!state.SpaceRouteActive) return;
  pulse.Step();
  const Sector sector{state.SectorRouteX, state.SectorRouteY};
  if (sector == viewed && !routePlanet.IsSet()) {
    for (auto& body : TheWorld().All<obj_SectorMapAstralParent>()) {
      if (LeadsTo(state, body)) routePlanet = &body;
    }
  }
  const Instance* body = routePlanet.InPlay();
  // With no body in play the stored route point serves, shifted by the offset between its sector
  // and the one on view.
  position =
      body != nullptr ? body->Position() : Vec2{state.RouteX, state.RouteY} + SectorOffset(viewed, sector);
}

void RouteMarker::DrawLine(Canvas& canvas, Vec2 player) const {
  if (TheState().SpaceRouteActive) canvas.Line(position, player, Diameter() / 10, kGreen);
}

void RouteMarker::DrawCircle(Canvas& canvas) const {
  if (!TheState().SpaceRouteActive) return;
  DrawMapCircle(canvas, position, Diameter(), kGreen);
}

std::optional<MapLabel> RouteMarker::Label() const {
  if (!TheState().SpaceRouteActive) return std::nullopt;
  return MapLabel{position, "ROUTE", MarkerTextScale(Diameter())};
}

double RouteMarker::Diameter() const {
  const Instance* body = routePlanet.InPlay();
  const double base = body != nullptr ? 1.2 * body->Width() : kPointDiameter;
  // The tenth of the view keeps the marker visible when zoomed out: without a body, a view 9000
  // wide gives 900, and one 3000 wide gives 375, both before the pulse.
  return std::max(base, TheView().width / 10) * pulse.Factor();
}

void RouteMarker::RememberBody() const {
  // Follow takes a body only while the route's sector is on view, so its coordinates are stored
  // without an offset.
  if (const Instance* body = routePlanet.Get()) {
    TheState().RouteX = body->x;
    TheState().RouteY = body->y;
  }
}

}  // namespace kelvoran
