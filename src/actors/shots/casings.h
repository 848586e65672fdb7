#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Litter: it spins as it slides to a stop, lies for a while and fades away.
class obj_DecalParent : public GameObject {
 public:
  static constexpr int kFadeTimer = 0;

  obj_DecalParent();

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDraw(Canvas& canvas) override;

  // Degrees of spin for each unit of speed.
  double turn = 0;
  // Of its shadow.
  double height = 0.2;

 protected:
  virtual void DrawShadow(Canvas& canvas) const;
  // For a casing: out of the gun at a random speed and spin, with nothing yet to slow or fade it.
  void Eject();
};

// A spent shell that hops out of the gun and rolls to rest.
class obj_PlanetCasing : public obj_DecalParent {
 public:
  obj_PlanetCasing();

  void OnCreate() override;
  void OnStep() override;

  // The length of its hop, and what is left of it.
  double dist = 0;
  double distLeft = 0;
  bool onFloor = false;
};

// A spent cell that drifts off and is gone in two seconds.
class obj_SpaceCasing : public obj_DecalParent {
 public:
  obj_SpaceCasing();

  void OnCreate() override;
  void OnStep() override;
};

}  // namespace kelvoran
