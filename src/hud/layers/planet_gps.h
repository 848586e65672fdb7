#pragma once

#include "hud/layers/gps_markers.h"

namespace kelvoran {

// The arrows of a planet, each the shortest way round: the ship, the goal and, while the sun shines, the
// station or else all that it would jam.
void AddPlanetArrows(GpsMarkers& gps, bool eclipse);

}  // namespace kelvoran
