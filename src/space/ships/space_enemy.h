#pragma once

#include "actors/ai/steered_ship.h"

namespace kelvoran {

// The base of all that fights in space but the player's ship and droid: ships, the satellite and the two
// creatures. It offers the stages that they share; each kind's own handlers put them in order.
class obj_SpaceEnemy : public SteeredShip {
 public:
  obj_SpaceEnemy();

  // It is climbing out of a planet, and gains this much scale a frame.
  bool takingOff = false;
  double takeOffIncrement = 0;

 protected:
  Instance* NearestPlanet() const override;

  // Fires every slot that the trajectory has raised and that has cooled down.
  void FireWeapons();
  // Below a quarter of its life: sparks and smoke from the side that was hit last.
  void TrailSmoke() const;
  // One frame of a take-off.
  void Grow();
};

}  // namespace kelvoran
