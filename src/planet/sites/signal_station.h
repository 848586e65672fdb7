#pragma once

#include <array>
#include <optional>

#include "planet/sites/site_marker.h"

namespace kelvoran {

class obj_Antenna;
class obj_AutoTurret;

// A signal station's marker: it puts up the antenna and its three turrets, and replaces the turrets that
// fall.
class obj_SignalPlanet : public SiteMarker {
 public:
  static constexpr int turretWarpMax = 240;

  explicit obj_SignalPlanet(const StationDetails& details) : details_(details) {}

  void OnCreate() override;
  void OnStep() override;
  void OnRemove() override;

  // The turret at that place has fallen.
  void OrderTurret(int place) { turretWarp.at(place) = turretWarpMax; }

  Handle<obj_Antenna> antenna;

 private:
  obj_AutoTurret& RaiseTurret(int place, double gunAngle, double sweep);

  StationDetails details_;
  // Frames until each place's replacement, if it needs one.
  std::array<std::optional<int>, 3> turretWarp;
};

}  // namespace kelvoran
