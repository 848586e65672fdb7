/*
 * Turns the level's layout and its live lists of crystal and chests into a snapshot of points,
 * which the caller then brings to the viewer's side of the torus with NearestCopy.
 */
#include "planet/level/planet_markers.h"

#include <cmath>

#include "planet/level/planet_controller.h"

namespace kelvoran {

// Each axis is corrected once: with a limit of 1000 and the viewer at 0, a point at 1500 becomes
// -500.
Vec2 PlanetMarkers::NearestCopy(Vec2 point, Vec2 viewer) const {
  const Vec2 away = point - viewer;
  if (std::abs(away.x) > limit) point.x -= 2 * limit * Sign(away.x);
  if (std::abs(away.y) > limit) point.y -= 2 * limit * Sign(away.y);
  return point;
}

PlanetMarkers ThePlanetMarkers() {
  const obj_PlanetController* level = FindPlanetController();
  if (level == nullptr) return {};
  const PlanetLayout& layout = level->layout;

  PlanetMarkers markers{.limit = level->limit, .signalHacked = level->signalHacked};
  if (layout.signalSquare) markers.signal = layout.signalSquare->Centre();
  for (std::size_t i = 0; i < layout.chunks.size(); ++i) {
    if (level->crystalAmmount[i] > 0) markers.crystals.push_back(layout.chunks[i].Position());
  }
  for (const Site& pod : layout.pods) {
    if (!pod.used) markers.distressSignals.push_back(pod.square.Centre());
  }
  for (std::size_t i = 0; i < layout.chests.size(); ++i) {
    // Listed even before a hack; the reader has to look at signalHacked.
    if (level->chestSignalClosed[i]) markers.chests.push_back(layout.chests[i].square.Centre());
  }
  for (const MineFieldSite& field : layout.mineFields) markers.mineFields.push_back(field.square.Centre());
  return markers;
}

}  // namespace kelvoran
