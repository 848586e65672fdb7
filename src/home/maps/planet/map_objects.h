#pragma once

#include <optional>
#include <string_view>

#include "core/game_object.h"
#include "home/maps/map_drawing.h"

namespace kelvoran {

// Of the label that fills a circle that wide.
constexpr double InterestLabelScale(double diameter) { return diameter / 90; }
// A circle, which keeps its size on the screen until the map is zoomed in to a square or so.
void DrawMapInterestPoint(Canvas& canvas, Vec2 at, Color color);
// The label that fills it.
MapLabel MapInterestLabel(Vec2 at, std::string_view text, Color color);

// A marker of the planet map. The controller pans them all together, round the planet's edges, and writes
// their labels over all of them.
class obj_PlanetMapObjectParent : public GameObject {
 public:
  void OnDraw(Canvas& canvas) override { DrawMapInterestPoint(canvas, Position(), tint); }
  // Unless it has none.
  std::optional<MapLabel> Label() const;

 protected:
  obj_PlanetMapObjectParent(std::string_view name, Color color);

 private:
  std::string_view label;
};

class obj_PlayerPlanetMap : public obj_PlanetMapObjectParent {
 public:
  obj_PlayerPlanetMap();
};

class obj_SignalPlanetMap : public obj_PlanetMapObjectParent {
 public:
  obj_SignalPlanetMap();
};

class obj_DistressSignalPlanetMap : public obj_PlanetMapObjectParent {
 public:
  obj_DistressSignalPlanetMap();
};

class obj_ChestPlanetMap : public obj_PlanetMapObjectParent {
 public:
  obj_ChestPlanetMap();
};

// The landed ship, with the hull and the guns that it carries.
class obj_LandedShipMap : public obj_PlanetMapObjectParent {
 public:
  obj_LandedShipMap();

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

 private:
  Sprite leftWeapon;
  Sprite rightWeapon;
  Sprite bigWeapon;
};

class obj_CrystalConcentrationMap : public obj_PlanetMapObjectParent {
 public:
  obj_CrystalConcentrationMap();

  void OnDraw(Canvas& canvas) override;
};

// The marker of a deposit, as large as the crystal that it is thought to hold.
obj_CrystalConcentrationMap& CreateCrystalMap(Vec2 at, double amount);

}  // namespace kelvoran
