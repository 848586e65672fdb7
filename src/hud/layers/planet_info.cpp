#include "hud/layers/planet_info.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/label_room.h"
#include "core/toolkit/texts.h"
#include "hud/layers/marker_colors.h"
#include "space/bodies/planet.h"

namespace kelvoran {
namespace {

struct InfoRing {
  // As a multiple of the innermost.
  double size = 1;
  Color color;
  std::string_view label;
};

std::vector<InfoRing> RingsOf(const PlanetInfo& info, std::string_view chestLabel) {
  std::vector<InfoRing> rings;
  double size = 1;
  const auto add = [&](Color color, std::string_view label, double gapToNext) {
    rings.push_back({size, color, label});
    size += gapToNext;
  };
  if (info.empirePlanet) add(empireColor, "Emire#Weapon", 0.3);
  if (info.antenna) add(signalColor, "Antenna", 0);
  if (info.crystal) add(CrystalColor(), "CRYSTAL", 0.3);
  if (info.chest) add(chestColor, chestLabel, 0.4);
  if (info.distress) add(sosColor, "S.O.S", 0);
  return rings;
}

// The innermost ring is as wide as the planet, or a tenth of the view for one too small to read there.
double MapCircleScale(const Instance& planet) {
  const double viewWidth = TheView().width;
  const double width = planet.Width() < viewWidth / 20 ? viewWidth / 10 : planet.Width();
  return width / spr_Circle.width;
}

// As far as a label moves to keep out of a neighbour's rings, in its own heights: it still stands by its
// ring.
constexpr double kNeighbourReach = 2;

// Just inside the top of a ring of that scale.
Vec2 LabelPoint(Vec2 centre, double ringScale) {
  return centre - Vec2{0, 0.9 * spr_Circle.originY * ringScale};
}

}  // namespace

PlanetInfo PlanetInfo::Of(const PlanetFill& planet, SignalState satelliteState, bool empirePlanet) {
  if (planet.signal == SignalState::Ok) return {.empirePlanet = empirePlanet, .antenna = true};
  return {.empirePlanet = empirePlanet,
          .crystal = planet.crystalDeposit > 0,
          .chest = planet.chestSignal > 0 && SecretsRevealed(planet.signal, satelliteState),
          .distress = planet.distressSignal > 0};
}

void DrawPlanetInfoCirclesMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info) {
  DrawPlanetInfoRingsMap(canvas, planet, info);
  LabelRoom labels(TheView().Bounds());
  DrawPlanetInfoLabelsMap(canvas, planet, info, labels);
}

void DrawPlanetInfoRingsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info) {
  const double circleScale = MapCircleScale(planet);
  for (const InfoRing& ring : RingsOf(info, "CHEST")) {
    canvas.Draw(spr_Circle, planet.Position(), {.scale = circleScale * ring.size, .tint = ring.color});
  }
}

LabelRoom::Round OutermostRingMap(const Instance& planet, const PlanetInfo& info) {
  const std::vector<InfoRing> rings = RingsOf(info, "CHEST");
  if (rings.empty()) return {planet.Position(), 0};
  return {planet.Position(), spr_Circle.originX * MapCircleScale(planet) * rings.back().size};
}

void DrawPlanetInfoLabelsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info,
                             LabelRoom& labels, std::span<const LabelRoom::Round> neighbours) {
  const double circleScale = MapCircleScale(planet);
  const TextLook look{.scale = 1.1 * circleScale, .font = font_Bubble};
  // Each ring's label just inside its top, or above the one of the ring inside it where that one is in the
  // way: the stack reads outward as the rings lie, and moves as one off the labels of the neighbours.
  const std::vector<InfoRing> rings = RingsOf(info, "CHEST");
  if (rings.empty()) return;
  std::vector<Rect> stack;
  for (const InfoRing& ring : rings) {
    // A little apart from a neighbour's on the same line, so that two words do not read as one.
    const Vec2 size = MeasureText(ring.label, look) + Vec2{0.5 * MeasureText(" ", look).x, 0};
    Vec2 at = LabelPoint(planet.Position(), circleScale * ring.size);
    if (!stack.empty()) at.y = std::min(at.y, stack.back().top - size.y / 2);
    stack.push_back(Rect::Around(at, size.x, size.y));
  }
  // Out of a neighbour's rings, unless one of its labels belongs inside them, as round a moon or a planet
  // whose rings its own cross: there no short move takes it out, and a long one would part it from its ring.
  std::vector<LabelRoom::Round> outside;
  for (const LabelRoom::Round& round : neighbours) {
    const bool holdsOne = std::ranges::any_of(
        stack, [&](const Rect& box) { return Distance(box.Centre(), round.centre) < round.radius; });
    if (round.radius > 0 && !holdsOne) outside.push_back(round);
  }
  const double shift = labels.Place(stack, outside, kNeighbourReach * stack.front().Height(), &planet);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    DrawTextShadow(canvas, stack[i].Centre() + Vec2{0, shift}, rings[i].label, look);
  }
}

void DrawPlanetInfoCircles(Canvas& canvas, const obj_Planet& planet) {
  for (const InfoRing& ring : RingsOf(PlanetInfo::Of(planet, planet.satelliteState), "Chest")) {
    const double ringScale = planet.circleScale * ring.size;
    canvas.Draw(spr_Circle, planet.Position(), {.scale = ringScale, .tint = ring.color});
    DrawTextShadow(canvas, LabelPoint(planet.Position(), ringScale), ring.label, {.scale = 0.6 * ringScale});
  }
}

}  // namespace kelvoran
