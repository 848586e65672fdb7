#pragma once

#include "creatures/rig/armed_rig.h"

namespace kelvoran {

// A great Shork with a gun in one hand and a cleaver in the other. It holds them like a trooper, but attacks
// by the rules of the wild.
class obj_ShorkBoss : public ArmedRig {
 public:
  obj_ShorkBoss();

 private:
  void Strike(int slotIndex) override { obj_PlanetEnemy::Strike(slotIndex); }
  void PoseBody() override;
  void DrawBody(Canvas& canvas) override;

  WeaponPose leftWeapon;
  WeaponPose rightWeapon;
};

}  // namespace kelvoran
