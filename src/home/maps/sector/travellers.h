#pragma once

#include <string_view>

#include "home/maps/map_drawing.h"
#include "home/maps/sector/bodies.h"
#include "space/formations/convoy_tour.h"

namespace kelvoran {

// A fleet of the Empire on the sector map: a ship in a circle, which an eclipse hides.
class FleetMarker : public obj_SectorMapAstralParent {
 public:
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  MapLabel Label() const;

 protected:
  FleetMarker(MarkerType type, Sprite picture, std::string_view name, Color color);

  void FlyToward(Vec2 point);

 private:
  std::string_view label;
};

// A convoy whose route is known. It takes up the tour where the level left it, and hands it back.
class obj_SectorMapConvoy : public FleetMarker {
 public:
  explicit obj_SectorMapConvoy(PlaceKey system);

  void OnStep() override;
  void OnRoomEnd() override;

 private:
  void SetOut();

  PlaceKey coordenates;
  ConvoyTour tour;
  int setCount = ConvoyTour::kSetUpFrames;
};

// The army, on its way to where the player was last seen, or else loitering.
class obj_MapArmy : public FleetMarker {
 public:
  obj_MapArmy();

  void OnCreate() override;
  void OnStep() override;
  void OnRoomEnd() override;

 private:
  void CheckLastSeen();
  void PickAPlanet();
  void Loiter();

  bool checkLastSeen = false;
  Vec2 lastSeen;
  bool firstTime = false;
  double searchCount = 0;
  // Degrees a frame.
  double searchTurn = 0;
};

}  // namespace kelvoran
