#pragma once

#include "../actors/range_target.h"
#include "creatures/make_creature.h"

namespace kelvoran {

inline constexpr Vec2 kRing{900, 500};
// Enough for a creature that has just been set on a target to have begun its first move.
inline constexpr int kFirstMove = 2;

// It is after that target and no other.
inline obj_PlanetEnemy& SetOn(obj_AliveParent& target, CreatureKind kind, Vec2 at = kRing) {
  obj_PlanetEnemy& creature = CreateCreature(kind, at);
  creature.blockObjectiveSearch = true;
  creature.objective = &target;
  creature.angle = creature.DirectionTo(target);
  return creature;
}

}  // namespace kelvoran
