#pragma once

#include <optional>

#include "hud/layers/gps_markers.h"

namespace kelvoran {

// The route that was marked on the maps, as it is followed in space. Its goal is a fixed point until the ship
// is in the route's sector, and then the body that it names, if it names one.
class SpaceRoute {
 public:
  // Settles the goal after each sector build, as soon as it can be found.
  void Check();
  // Also ends the route when its body is gone, and moves the tutorial on.
  void AddGoal(GpsMarkers& gps) const;

 private:
  // Empty while a body is tracked.
  std::optional<Vec2> fixedPoint_;
};

// The route remembers where its body was last seen.
void StoreRoutePosition();

}  // namespace kelvoran
