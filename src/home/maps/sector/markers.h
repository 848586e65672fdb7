#pragma once

#include <string_view>

#include "home/maps/map_drawing.h"
#include "home/maps/sector/bodies.h"

// What the sector map rings or shades, because it would otherwise be too small to see.
namespace kelvoran {

// Of a marker's circle. Zoomed out, the first keeps to a twentieth of the view, and the second to a tenth.
double SmallMarkerDiameter();
double LargeMarkerDiameter();
// Of the label in a circle that wide.
double MarkerTextScale(double diameter);

class obj_SectorMapSatellite : public obj_SectorMapAstralParent {
 public:
  obj_SectorMapSatellite();

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  MapLabel Label() const;

 private:
  OrbitTurn orbit;
  int pulseCount = 0;
};

class obj_SectorWormHole : public obj_SectorMapAstralParent {
 public:
  explicit obj_SectorWormHole(bool linked);

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  MapLabel Label() const;

  // It is linked.
  bool inverted;
};

class obj_SectorMapPlayer : public obj_SectorMapAstralParent {
 public:
  obj_SectorMapPlayer() : obj_SectorMapAstralParent(MarkerType::Player) {}

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

// A shaded ring round a body. It is never selected.
class SectorMapField : public GameObject, public Ring {
 public:
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  MapLabel Label() const;

 protected:
  SectorMapField(const Ring& ring, Instance& centre, std::string_view name, Paint shade);

 private:
  Handle<Instance> sun;
  std::string_view label;
};

class obj_SectorMapAsteroidField : public SectorMapField {
 public:
  obj_SectorMapAsteroidField(const Ring& ring, Instance& centre);
};

class obj_SectorMapMineField : public SectorMapField {
 public:
  obj_SectorMapMineField(const Ring& ring, Instance& centre);
};

}  // namespace kelvoran
