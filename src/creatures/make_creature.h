#pragma once

#include <memory>

#include "creatures/base/planet_enemy.h"

namespace kelvoran {

// A creature or a trooper with all its stats and in no room, as the stat sheets want it. Throws for a kind
// that is neither.
std::unique_ptr<obj_PlanetEnemy> MakeCreature(CreatureKind kind);
// The same, brought to life in the present room.
obj_PlanetEnemy& CreateCreature(CreatureKind kind, Vec2 at);

}  // namespace kelvoran
