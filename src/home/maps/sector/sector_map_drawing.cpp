// What the sector map draws round its markers.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/label_room.h"
#include "home/base/briefings.h"
#include "home/maps/sector/sector_map_controller.h"
#include "home/maps/sector/travellers.h"
#include "hud/layers/planet_info.h"

namespace kelvoran {
namespace {

constexpr double kWarpUnitsPerCrystal = 1000;
constexpr Color kStarShade{150, 150, 150};

PlanetInfo InfoOf(const obj_SectorMapPlanet& planet) {
  return PlanetInfo::Of(planet, planet.satelliteState, planet.empirePlanet);
}

std::optional<Rect> BannerBox(Vec2 at, double frames) {
  const Vec2 size = MeasureSystemEclipse(frames);
  if (size.x <= 0) return std::nullopt;
  return Rect::Around(at, size.x, size.y);
}

// The planets' first, then the moons'.
std::vector<const obj_SectorMapPlanet*> PlanetsWithRings() {
  std::vector<const obj_SectorMapPlanet*> shown;
  if (IsMapEclipsed()) return shown;
  for (const MarkerType type : {MarkerType::Planet, MarkerType::Moon}) {
    for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
      if (planet.astralType == type && planet.discovered()) shown.push_back(&planet);
    }
  }
  return shown;
}

template <typename Marker>
void DrawLabelsOf(Canvas& canvas, LabelRoom& labels) {
  for (const Marker& marker : TheWorld().All<Marker>()) {
    if (marker.visible) DrawMapLabel(canvas, marker.Label(), labels, &marker);
  }
}

// A box of the display, on the map.
Rect OnMap(const Rect& box) {
  const auto& view = TheView();
  const Vec2 unit{view.width / DisplaySize().x, view.height / DisplaySize().y};
  return {view.left + box.left * unit.x, view.top + box.top * unit.y, view.left + box.right * unit.x,
          view.top + box.bottom * unit.y};
}

// Over every body and ring, so that a ship or a planet passing by hides none, and out from under the
// buttons of the screen, which would hide them. The route's and the markers' names keep their places; the
// fields' and then the rings' move off them, and off each other.
void DrawLabels(Canvas& canvas, const RouteMarker& route, LabelRoom& labels, std::span<const Rect> screen) {
  labels.Begin(TheView().Bounds());
  for (const Rect& face : screen) labels.Cover(OnMap(face));
  if (const std::optional<MapLabel> label = route.Label()) DrawMapLabel(canvas, *label, labels, &route);
  for (const auto& sun : TheWorld().All<obj_SectorMapSun>()) {
    if (const std::optional<MapLabel> label = sun.Label()) DrawMapLabel(canvas, *label, labels, &sun);
  }
  DrawLabelsOf<obj_SectorWormHole>(canvas, labels);
  DrawLabelsOf<obj_SectorMapSatellite>(canvas, labels);
  DrawLabelsOf<FleetMarker>(canvas, labels);
  DrawLabelsOf<SectorMapField>(canvas, labels);
  const std::vector<const obj_SectorMapPlanet*> ringed = PlanetsWithRings();
  std::vector<LabelRoom::Round> rings;
  for (const obj_SectorMapPlanet* planet : ringed)
    rings.push_back(OutermostRingMap(*planet, InfoOf(*planet)));
  std::vector<LabelRoom::Round> neighbours;
  for (std::size_t i = 0; i < ringed.size(); ++i) {
    neighbours = rings;
    neighbours.erase(neighbours.begin() + static_cast<std::ptrdiff_t>(i));
    DrawPlanetInfoLabelsMap(canvas, *ringed[i], InfoOf(*ringed[i]), labels, neighbours);
  }
}

}  // namespace

void obj_SectorMapController::OnDraw(Canvas& canvas) {
  DrawBorders(canvas);
  canvas.Line(selection, PlayerPosition(), SelectionDiameter() / 10, kWhite);
  route.DrawLine(canvas, PlayerPosition());
  DrawOrbits(canvas);
}

// The selection and the route come after the rings, since a planet's innermost ring is just as wide, and the
// labels last.
void obj_SectorMapController::OnDrawOverWorld(Canvas& canvas) {
  for (const obj_SectorMapPlanet* planet : PlanetsWithRings())
    DrawPlanetInfoRingsMap(canvas, *planet, InfoOf(*planet));
  DrawMapCircle(canvas, selection, SelectionDiameter(), kWhite);
  route.DrawCircle(canvas);
  DrawLabels(canvas, route, labels, ScreenFaces());
}

void obj_SectorMapController::OnDrawScreen(Canvas& canvas) {
  DrawSystemEclipse(canvas, BannerAt(), sun.Get()->timeToEclipse);
  badges.DrawCrystal(canvas, CrystalAt());
  controls->warpJump.Draw(canvas, controls->shared, Offer());
  controls->shared.Draw(canvas, ControlsLook());
  if (IsPlayerOnPlanet()) controls->planetMap.Draw(canvas, "PLANET MAP", kWhite, 1.1);
}

StarMapControls::Look obj_SectorMapController::ControlsLook() const {
  return {.warpSpeedCost = Distance(PlayerPosition(), selection) / kWarpUnitsPerCrystal,
          .notesLeft = WarpJumpButton::kNotesLeft,
          .hasInfo = selectedPlanet.IsInPlay(),
          .tips = tips,
          .arrowDrop = 1,
          .banner = BannerBox(BannerAt(), sun.Get()->timeToEclipse)};
}

std::vector<Rect> obj_SectorMapController::ScreenFaces() const {
  const StarMapControls::Look look = ControlsLook();
  std::vector<Rect> faces = controls->shared.Faces(look);
  // The eclipse's banner, which is pressed as they are.
  if (look.banner) faces.push_back(*look.banner);
  if (Offer()) faces.push_back(controls->warpJump.Face());
  faces.push_back(controls->warpJump.NoteBox(controls->shared, Offer()));
  faces.push_back(Rect::Around(CrystalAt(), 2 * ResourceBadges::Reach(TheState().Crystal),
                               2 * ResourceBadges::PressRadius()));
  if (IsPlayerOnPlanet()) faces.push_back(controls->planetMap.Face());
  return faces;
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

// Under the INFO button, on the line of the warp speed's cost, which stops short of it at a large GUI scale:
// lower, it would stand among the rings round the system, on which the view opens.
Vec2 obj_SectorMapController::BannerAt() const { return {w / 2, 100 * mainScale}; }

// Once its own pulse is over, it throbs along with a route that has just been marked.
double obj_SectorMapController::SelectionDiameter() const {
  const Pulse& pulse = selectionPulse.IsRunning() ? selectionPulse : route.pulse;
  return std::max<double>(spr_Circle.width, TheView().width / 10) * pulse.Factor();
}

}  // namespace kelvoran
