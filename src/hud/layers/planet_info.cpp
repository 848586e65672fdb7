#include "hud/layers/planet_info.h"

#include <string_view>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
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
  const double viewWidth = TheView().width;
  const double width = planet.Width() < viewWidth / 20 ? viewWidth / 10 : planet.Width();
  const double circleScale = width / spr_Circle.width;
  const std::vector<InfoRing> rings = RingsOf(info, "CHEST");
  for (const InfoRing& ring : rings) {
    canvas.Draw(spr_Circle, planet.Position(), {.scale = circleScale * ring.size, .tint = ring.color});
  }
  for (const InfoRing& ring : rings) {
    DrawTextShadow(canvas, LabelPoint(planet.Position(), circleScale * ring.size), ring.label,
                   {.scale = 1.1 * circleScale, .font = font_Bubble});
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
