#pragma once

#include "actors/combat/teleport.h"
#include "creatures/rig/armed_rig.h"

namespace kelvoran {

// The raider that haunts a planet under a dark sun. A ghost from birth, it comes straight through the rocks
// with its scatter gun, and leaves nothing behind.
class obj_Rodideroz : public ArmedRig, public Teleporter {
 public:
  obj_Rodideroz();

  void OnCreate() override;
  void OnStep() override;
};

}  // namespace kelvoran
