#pragma once

#include "actors/combat/teleport.h"
#include "creatures/base/planet_enemy.h"

namespace kelvoran {

// A creature of the wild. Most species are nothing but their row of the table.
class Animal : public obj_PlanetEnemy {
 public:
  explicit Animal(CreatureKind kind);
};

// Blinks away when it is hurt.
class obj_Frock : public Animal, public Teleporter {
 public:
  obj_Frock();

  void OnBeginStep() override { PlanetTeleport(*this); }
};

// Is born unseen, and hardens while it attacks.
class obj_Bluerry : public Animal {
 public:
  obj_Bluerry();

  void OnBeginStep() override;
};

}  // namespace kelvoran
