#pragma once

#include <optional>
#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

// What the sensors know of a planet at this moment; whatever is used up is left out. The points lie as they
// did on arrival, so an arrow goes to NearestCopy of its point.
struct PlanetMarkers {
  // The same spot of the planet, whichever way round is the shortest from `viewer`.
  Vec2 NearestCopy(Vec2 point, Vec2 viewer) const;

  // Half the way round the planet.
  double limit = 0;
  // The station, for as long as it works. It jams all the rest.
  std::optional<Vec2> signal;
  std::vector<Vec2> crystals;
  std::vector<Vec2> distressSignals;
  // The chests and the mine fields are shown only once a hack has given them away.
  bool signalHacked = false;
  std::vector<Vec2> chests;
  std::vector<Vec2> mineFields;
};

// The present level's; none outside a planet.
PlanetMarkers ThePlanetMarkers();

}  // namespace kelvoran
