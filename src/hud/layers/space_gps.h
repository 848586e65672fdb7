#pragma once

#include "core/overlay_base.h"
#include "hud/layers/gps_markers.h"

namespace kelvoran {

struct SpaceMarkers;

// The arrows of space: the mission's own, the nearest of each kind that the sensors know of while the sun
// shines, and the wormholes.
class SpaceGps {
 public:
  void AddArrows(GpsMarkers& gps, const OverlayBase& overlay);

 private:
  // Rations the search for the nearest of one kind.
  struct Search {
    // Once a frame. One that has lost what it held does not wait for its turn.
    bool IsDue(bool lost = false);

    double count = 0;
    double rest = 2 * kSecond;
  };

  void AddSatellite(GpsMarkers& gps, SpaceMarkers& known);
  void AddFields(GpsMarkers& gps, SpaceMarkers& known);
  void AddFleets(GpsMarkers& gps, SpaceMarkers& known);
  void AddPlanets(GpsMarkers& gps, SpaceMarkers& known);

  // They start apart, so that they fall on different frames.
  Search satelliteGpsCount;
  Search fieldGpsCount{.rest = kSecond};
  Search minefieldGpsCount;
  Search convoyGpsCount{7.92};
  Search signalCount{15.84};
  Search chestSignalCount{24};
  Search distressSignalCount{31.92};
  Search crystalGpsCount{39.84};
};

}  // namespace kelvoran
