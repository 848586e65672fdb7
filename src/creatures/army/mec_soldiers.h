#pragma once

#include "actors/combat/teleport.h"
#include "creatures/base/planet_enemy.h"

namespace kelvoran {

// The Empire's heavy walker. It is slow to turn, and its swipes are telegraphed like an animal's.
class MecWalker : public obj_PlanetEnemy {
 protected:
  MecWalker(CreatureKind kind, double width, const Harm& swipe);
};

// The Mec Soldier that comes with every army.
class obj_EliteSoldier : public MecWalker {
 public:
  obj_EliteSoldier();

  void OnRemove() override;
};

// The Empire's weapon: a giant that throws grenades and blinks every five seconds. The Empire falls with it.
class obj_GiantRobot : public MecWalker, public Teleporter {
 public:
  obj_GiantRobot();

  void OnStep() override;
  void OnRemove() override;
};

}  // namespace kelvoran
