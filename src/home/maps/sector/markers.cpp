/*
 * Draws the circles, rings and labels that keep small things visible on the sector map. Circle
 * sizes are worked out from the view's width at each call, so they follow the zoom, and the label
 * scales follow the circles. The satellite and the wormholes animate themselves, while a field
 * only trails the body it surrounds.
 */
#include "home/maps/sector/markers.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "home/maps/map_drawing.h"

namespace kelvoran {
namespace {

constexpr double kMarkerDiameter = 375;
// Under the orbits and the bodies.
constexpr double kFieldDepth = 300;
constexpr double kWormholeDepth = 150;
constexpr double kSatelliteDepth = 100;
constexpr double kWormholeSpin = 15;
// The satellite's circle grows by a tenth a frame, up to its full size.
constexpr int kPulseFrames = 11;

}  // namespace

// The two sizes part at a view 7500 wide, where a twentieth is 375. Up to there both are 375; at
// 10000 this one gives 500 and the large one 1000.
double SmallMarkerDiameter() { return std::max(kMarkerDiameter, TheView().width / 20); }

double LargeMarkerDiameter() {
  // The size jumps from 375 to about 750 just past that width.
  return kMarkerDiameter < TheView().width / 20 ? TheView().width / 10 : kMarkerDiameter;
}

double MarkerTextScale(double diameter) { return 1.2 * diameter / spr_Circle.width; }

obj_SectorMapSatellite::obj_SectorMapSatellite() : obj_SectorMapAstralParent(MarkerType::Satellite) {
  sprite = spr_Satellite;
  speed = kSatelliteSpeed;
  depth = kSatelliteDepth;
}

void obj_SectorMapSatellite::OnStep() {
  // The picture is turned to face the way the satellite flies.
  angle = direction = orbit.Steer(direction, Position(), kSectorCentre);
  pulseCount = (pulseCount + 1) % kPulseFrames;
  visible = !IsMapEclipsed();
}

void obj_SectorMapSatellite::OnDraw(Canvas& canvas) {
  const double diameter = LargeMarkerDiameter();
  DrawShadowedCircle(canvas, Position(), diameter * pulseCount / 10, kCyan);
}

MapLabel obj_SectorMapSatellite::Label() const {
  return {Position(), "Satellite", MarkerTextScale(LargeMarkerDiameter())};
}

obj_SectorWormHole::obj_SectorWormHole(bool linked)
    : obj_SectorMapAstralParent(MarkerType::WormHole), inverted(linked) {
  sprite = linked ? spr_GoldenWormHole : spr_WormHole;
  SetScale(2);
  depth = kWormholeDepth;
}

// A full turn takes 24 frames, and a linked hole turns the other way.
void obj_SectorWormHole::OnStep() { angle += inverted ? -kWormholeSpin : kWormholeSpin; }

void obj_SectorWormHole::OnDraw(Canvas& canvas) {
  const double diameter = LargeMarkerDiameter();
  DrawSelf(canvas);
  DrawShadowedCircle(canvas, Position(), diameter, inverted ? CrystalColor() : kBlue);
}

MapLabel obj_SectorWormHole::Label() const {
  return {Position(), "Black hole", MarkerTextScale(LargeMarkerDiameter())};
}

void obj_SectorMapPlayer::OnCreate() { sprite = PlayerFigure(); }

void obj_SectorMapPlayer::OnDraw(Canvas& canvas) {
  const double diameter = SmallMarkerDiameter();
  DrawShadowedCircle(canvas, Position(), diameter, kWhite);
  DrawPlayerFigure(canvas, sprite, Position(), diameter);
}

// Only a view of the name is kept, so the text must outlive the field; the subclasses pass
// literals.
SectorMapField::SectorMapField(const Ring& ring, Instance& centre, std::string_view name, Paint shade)
    : Ring(ring), sun(&centre), label(name) {
  tint = shade.color;
  alpha = shade.alpha;
  depth = kFieldDepth;
}

void SectorMapField::OnEndStep() {
  // Done in the end step, after the centre has moved, so that the ring does not lag behind. If the
  // centre is gone, the ring stays where it was.
  if (const Instance* centre = sun.InPlay()) MoveTo(centre->Position());
}

void SectorMapField::OnDraw(Canvas& canvas) {
  canvas.CircleOutline(Position(), RadiusMedian(), radius - innerRadius, {tint, alpha});
}

MapLabel SectorMapField::Label() const {
  // y grows downwards, so this is the top of the ring.
  return {{x, y - RadiusMedian()}, label, MarkerTextScale(SmallMarkerDiameter())};
}

obj_SectorMapAsteroidField::obj_SectorMapAsteroidField(const Ring& ring, Instance& centre)
    : SectorMapField(ring, centre, "Asteroids", {kDarkGrey, 0.85}) {}

obj_SectorMapMineField::obj_SectorMapMineField(const Ring& ring, Instance& centre)
    : SectorMapField(ring, centre, "Mine Field", {kRed, 0.75}) {}

}  // namespace kelvoran
