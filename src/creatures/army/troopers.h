#pragma once

#include "creatures/rig/armed_rig.h"

namespace kelvoran {

// The Empire's light troops: three shots to a grenade. One that gets away by beam brings the army.
class Trooper : public ArmedRig {
 public:
  void OnRemove() override;

 protected:
  Trooper(CreatureKind kind, double rank, double gunDamage);
};

class obj_Soldier : public Trooper {
 public:
  obj_Soldier();

  void OnStep() override;
};

// The bulk of the army on a planet, which counts every one that it loses.
class obj_PlanetSupportRobot : public Trooper {
 public:
  obj_PlanetSupportRobot();

  void OnStep() override;
  void OnRemove() override;
};

}  // namespace kelvoran
