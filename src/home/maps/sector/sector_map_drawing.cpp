// What the sector map draws round its markers.

#include <algorithm>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/label_room.h"
#include "home/base/briefings.h"
#include "home/maps/sector/sector_map_controller.h"
#include "hud/layers/planet_info.h"

namespace kelvoran {
namespace {

constexpr double kWarpUnitsPerCrystal = 1000;
constexpr Color kStarShade{150, 150, 150};

// The planets' first, then the moons'; and every ring before any label, which moves off the labels before it.
void DrawInfoRings(Canvas& canvas) {
  std::vector<const obj_SectorMapPlanet*> shown;
  for (const MarkerType type : {MarkerType::Planet, MarkerType::Moon}) {
    for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
      if (planet.astralType == type && planet.discovered()) shown.push_back(&planet);
    }
  }
  const auto infoOf = [](const obj_SectorMapPlanet& planet) {
    return PlanetInfo::Of(planet, planet.satelliteState, planet.empirePlanet);
  };
  for (const obj_SectorMapPlanet* planet : shown) DrawPlanetInfoRingsMap(canvas, *planet, infoOf(*planet));
  LabelRoom labels(TheView().Bounds());
  for (const obj_SectorMapPlanet* planet : shown)
    DrawPlanetInfoLabelsMap(canvas, *planet, infoOf(*planet), labels);
}

}  // namespace

void obj_SectorMapController::OnDraw(Canvas& canvas) {
  DrawBorders(canvas);
  canvas.Line(selection, PlayerPosition(), SelectionDiameter() / 10, kWhite);
  route.DrawLine(canvas, PlayerPosition());
  DrawOrbits(canvas);
}

// The selection and the route come last, since a planet's innermost ring is just as wide.
void obj_SectorMapController::OnDrawOverWorld(Canvas& canvas) {
  if (!IsMapEclipsed()) DrawInfoRings(canvas);
  DrawMapCircle(canvas, selection, SelectionDiameter(), kWhite);
  route.DrawCircle(canvas);
}

void obj_SectorMapController::OnDrawScreen(Canvas& canvas) {
  DrawSystemEclipse(canvas, {w / 2, 100 * mainScale}, sun.Get()->timeToEclipse);
  badges.DrawCrystal(canvas, Vec2{50, 200} * mainScale);
  controls->warpJump.Draw(canvas, controls->shared, Offer());
  controls->shared.Draw(canvas,
                        {.warpSpeedCost = Distance(PlayerPosition(), selection) / kWarpUnitsPerCrystal,
                         .notesLeft = WarpJumpButton::kNotesLeft,
                         .hasInfo = selectedPlanet.IsInPlay(),
                         .tips = tips,
                         .arrowDrop = 1});
  if (IsPlayerOnPlanet()) controls->planetMap.Draw(canvas, "PLANET MAP", kWhite, 1.1);
}

// They are too far off to move or grow with the view.
void obj_SectorMapController::PlaceStars() const {
  TheWorld().CurrentScenery().backgrounds[0] = {
      spr_StarsFar, {TheView().left, TheView().top}, {.scale = ViewScale(), .tint = kStarShade}};
}

void obj_SectorMapController::DrawBorders(Canvas& canvas) const {
  const double line = TheView().width / 1000;
  const double side = rm_SectorMap.width;
  for (const double edge : {0.0, side}) {
    canvas.Line({-side, edge}, {2 * side, edge}, line, kGrey);
    canvas.Line({edge, -side}, {edge, 2 * side}, line, kGrey);
  }
  canvas.RectangleOutline({0, 0, side, side}, 2 * line, kRed);
  DrawCrossHairs(canvas, 2 * line, kRed);
}

void obj_SectorMapController::DrawOrbits(Canvas& canvas) const {
  for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
    canvas.CircleOutline(planet.sun.Get()->Position(), planet.distToSun, ViewScale(), kWhite);
  }
  if (TheWorld().Any<obj_SectorMapSatellite>() && !IsMapEclipsed()) {
    canvas.CircleOutline(kSectorCentre, kSatelliteOrbit, ViewScale(), kWhite);
  }
}

// Once its own pulse is over, it throbs along with a route that has just been marked.
double obj_SectorMapController::SelectionDiameter() const {
  const Pulse& pulse = selectionPulse.IsRunning() ? selectionPulse : route.pulse;
  return std::max<double>(spr_Circle.width, TheView().width / 10) * pulse.Factor();
}

}  // namespace kelvoran
