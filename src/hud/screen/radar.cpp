/*
 * Draws the minimap afresh from the world each time, keeping nothing between drawings. The rings
 * and the player's dot go down first, then a Scope carries the canvas, centre and range through
 * the plotting of one kind of thing after another. Later kinds cover earlier ones, so hostile
 * actors come last and stay visible.
 */
#include "hud/screen/radar.h"

#include <algorithm>

#include "actors/bases/enemy_parent.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/terrain/obstacles.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "planet/player/landed_ship.h"
#include "planet/sites/antenna.h"
#include "planet/sites/escape_pod.h"
#include "space/bodies/astral_body.h"
#include "space/bodies/satellite.h"
#include "space/fields/asteroid.h"

namespace kelvoran {
namespace {

constexpr double kSpaceRange = 3000;
// Half the range in space, so the same distance covers twice as much of the disc here.
constexpr double kPlanetRange = 1500;
// Drawn to scale, a small creature would be less than a pixel.
constexpr double kSmallestDot = 2;

// Filled by position in DrawMapIcon, so the order of its fields matters.
struct Scope {
  void Plot(const Instance& thing, Color color) const {
    const Vec2 offset = thing.Position() - player;
    // Judged by the thing's centre, so a large dot near the edge may overhang it.
    if (engine::Length(offset) >= range) return;
    // Dots have the same scale in both levels.
    const double size = std::max(kSmallestDot, radius * thing.HalfWidth() / kSpaceRange);
    // With a radius of 60 and a range of 3000, something 1500 to the right lands 30 to the right
    // of the centre.
    canvas.Circle(centre + offset * (radius / range), size, color);
  }

  template <class Kind>
  void PlotAll(Color color) const {
    for (const Kind& thing : TheWorld().All<Kind>()) Plot(thing, color);
  }

  template <class Test>
  void PlotActors(Color color, Test belongs) const {
    for (const auto& actor : TheWorld().All<obj_EnemyParent>()) {
      // Actors hidden from the player's faction get no dot, whichever side they are on.
      if (!actor.stealthed[kPlayerFaction] && belongs(actor.faction)) Plot(actor, color);
    }
  }

  Canvas& canvas;
  Vec2 centre;
  double radius;
  Vec2 player;
  double range;
};

void PlotSpace(const Scope& scope) {
  scope.PlotAll<obj_Asteroid>(kBlack);
  scope.PlotAll<obj_PlanetParent>(kGreen);
  scope.PlotActors(kGreen, [](Faction side) { return side == kPlayerFaction; });
  scope.PlotAll<obj_Satellite>(kGreen);
  scope.PlotActors(kRed, [](Faction side) { return side != kPlayerFaction; });
}

void PlotPlanet(const Scope& scope) {
  scope.PlotAll<obj_CircularObstacle>(kBlack);
  scope.PlotAll<obj_CrystalConcentration>(CrystalColor());
  scope.PlotAll<obj_Antenna>(kGreen);
  scope.PlotAll<obj_LandedShip>(kGreen);
  scope.PlotAll<obj_PlanetEscapePod>(kGreen);
  // Faction makes no difference here, unlike in space: every actor that is not hidden is red.
  scope.PlotActors(kRed, [](Faction) { return true; });
}

}  // namespace

void DrawMapIcon(Canvas& canvas, Vec2 centre, double radius, const Instance& player) {
  canvas.Circle(centre, kRadarRim * radius, {kWhite, 0.25});
  canvas.Circle(centre, radius, {kDarkGrey, 0.15});
  canvas.Circle(centre, 0.95 * radius, {kWhite, 0.15});
  canvas.Circle(centre, 0.06 * radius, kDarkGrey);
  canvas.Circle(centre, 0.05 * radius, kGreen);

  // Any room other than space is plotted as a planet.
  if (InRoom(rm_Space)) {
    PlotSpace({canvas, centre, radius, player.Position(), kSpaceRange});
  } else {
    PlotPlanet({canvas, centre, radius, player.Position(), kPlanetRange});
  }
}

}  // namespace kelvoran
