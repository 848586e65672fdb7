#pragma once

#include "actors/bases/enemy_parent.h"

namespace kelvoran {

class obj_Antenna;
class obj_SignalPlanet;

// One of a station's three guns. It sweeps round until it sees an enemy, and then tracks it and fires. Its
// `angle` is the gun's.
class obj_AutoTurret : public obj_EnemyParent {
 public:
  static constexpr double rotationBase = 1.25;

  obj_AutoTurret();

  void OnStep() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // The gun's centre, with its recoil.
  Vec2 GunPosition() const;

  Handle<obj_SignalPlanet> group;
  Handle<obj_Antenna> antenna;
  // Its place in the station.
  int index = 0;
  // Of its stand.
  double baseAngle = 0;
  // A replacement that has yet to arrive in full.
  bool staticWarpIn = false;

 private:
  void WarpIn();
  void Sweep();
  void Track(const obj_AliveParent& target);

  double chargingTime = 0;
  bool sweeping_ = false;
};

}  // namespace kelvoran
