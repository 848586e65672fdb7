#pragma once

#include "space/formations/convoy_tour.h"
#include "space/formations/ship_formation.h"

namespace kelvoran {

class obj_Sun;

// A system's imperial convoy, which carries a chest from planet to planet. Once the chest is opened it is
// gone for good. It is created at its sun.
class obj_SpaceConvoy : public obj_ShipFormation {
 public:
  obj_SpaceConvoy(obj_Sun& centre, PlaceKey system, ConvoyState state);

  void OnStep() override;
  void OnRoomEnd() override;
  void OnRemove() override;
  void OnChestOpened() override { Disband(); }

  // Whether its sun is dark, which hides it from the sensors.
  bool eclipse() const;

  ConvoyState convoyState;
  // Its system's key.
  PlaceKey coordenates;

 private:
  void SetOut();
  void Tour();
  void Disband();

  Handle<obj_Sun> sun;
  ConvoyTour tour;
  int setCount = ConvoyTour::kSetUpFrames;
};

}  // namespace kelvoran
