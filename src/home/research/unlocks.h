#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

// What research is good for. A creature teaches an ability at its first level, and a machine gives up to
// three crafting designs over its first three.
namespace kelvoran {

std::optional<AbilityId> MonsterAbility(int bioKind);

// Each discovers what the kind's level has opened, and marks it new. What is known already is left alone.
void CheckAbilityResearch(GameState& state, int bioKind);
void CheckResearch(GameState& state, int techKind);

// The designs that the kind opens up to that level, joined by commas.
std::string UnlockedText(int techKind, int level);

// Writes the designs, their new marks and the counts of those into the save text.
void SaveDiscoveries();

}  // namespace kelvoran
