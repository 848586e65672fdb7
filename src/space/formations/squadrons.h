#pragma once

#include <optional>

#include "core/factions.h"
#include "core/vocabulary.h"

// Passing formations: arcs of one kind each, the heaviest innermost, and the more of them the higher the
// level. Without a direction they head anywhere.
namespace kelvoran {

class obj_ShipFormation;

obj_ShipFormation& SpawnShipFormation(int level, Vec2 at, std::optional<double> direction = {},
                                      Faction faction = kEmpireFaction);
obj_ShipFormation& SpawnRodiderozFormation(int level, Vec2 at, std::optional<double> direction = {},
                                           Faction faction = kRodiderozFaction);
// A rabble: the Empire's arcs without a flagship, piled up a random number of times.
obj_ShipFormation& SpawnPirateShipFormation(int level, Vec2 at, std::optional<double> direction = {},
                                            Faction faction = kEmpireFaction);

}  // namespace kelvoran
