#pragma once

#include "space/bodies/astral_body.h"
#include "space/ships/space_enemy.h"

namespace kelvoran {

// The Empire's eye on a system. It circles beyond the last planet, jams the ship's sensors and passes on
// every call for the army. Shot down or hacked, it is gone for good.
class obj_Satellite : public obj_SpaceEnemy {
 public:
  obj_Satellite();

  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // Sets it on its way round the sun of the system with that key.
  void Orbit(obj_PlanetParent& centre, PlaceKey system);
  // It changes sides, and the system gives up its secrets.
  void OnHacked() override;

  Handle<obj_PlanetParent> sun;
  int solarSystemIndex = 0;
  PlaceKey coordenates;

 private:
  void Circle();
  void TurnDish();
  void RecordFate(SignalState fate);

  OrbitTurn orbit;
  Follower follower;
  // The dish: its frame, its turn a frame, and the frames until both change.
  int parabolicPosition = 0;
  double parabolicRotation = 0;
  double parabolicCount = 0;
  // Its loss is on record.
  bool destroyed = false;
};

}  // namespace kelvoran
