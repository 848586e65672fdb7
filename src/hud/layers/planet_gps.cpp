/*
 * Turns what is known of the planet into named arrows on gps: the ship at the middle of the
 * planet, then the finds, then the route's goal. Each point passes through NearestCopy with
 * gps.origin, which picks the copy that the arrow aims at.
 */
#include "hud/layers/planet_gps.h"

#include "core/game.h"
#include "core/toolkit/texts.h"
#include "hud/layers/marker_colors.h"
#include "planet/level/planet_markers.h"

namespace kelvoran {

void AddPlanetArrows(GpsMarkers& gps, bool eclipse) {
  constexpr Vec2 kLandingSite{rm_Planet.width / 2, rm_Planet.height / 2};
  const PlanetMarkers known = ThePlanetMarkers();
  const auto add = [&](Vec2 point, const char* name, Color color) {
    gps.AddGpsArrow(known.NearestCopy(point, gps.origin), name, color);
  };
  const auto addAll = [&](const std::vector<Vec2>& points, const char* name, Color color) {
    for (const Vec2 point : points) add(point, name, color);
  };

  add(kLandingSite, "Ship", shipColor);
  if (!eclipse && known.signal) {
    add(*known.signal, "Antenna", signalColor);
  } else if (!eclipse) {
    addAll(known.crystals, "Crystal", CrystalColor());
    if (known.signalHacked) {
      addAll(known.mineFields, "Mine Field", mineColor);
      addAll(known.chests, "Chest", chestColor);
    }
    addAll(known.distressSignals, "S.O.S", sosColor);
  }

  const Routes& route = TheState();
  const Vec2 goal{route.PlanetRouteX, route.PlanetRouteY};
  // A goal on the landing site adds nothing, as the ship's arrow already points there.
  if (route.PlanetRouteActive && goal != kLandingSite) add(goal, "Goal", routeColor);
}

}  // namespace kelvoran
