#pragma once

#include <optional>

#include "core/ability_ids.h"

// What essence buys: levels of abilities, and the hotbar cases that the active ones are fired from. These
// change the game state alone; the skills room shows them, and SaveAbilities stores them.
namespace kelvoran {

struct Skills;

// Every level costs a little more than the one before it, with no end.
int LevelPrice(int level);
// Ten crystal for each essence point that is spent.
double ResetPrice(const Skills& skills);

// Trap and Haunt come with research alone.
bool SoldInSkillsRoom(AbilityId ability);

// The first empty case, from the last one down, takes the ability, unless a case holds it already. Says
// which case holds it now; none when every case is full.
std::optional<int> PlaceInCase(Skills& skills, AbilityId ability);

// Raises the ability from `level` if the points left pay for it; a first level of an active one takes a
// case. Says whether it did.
bool BuyLevel(Skills& skills, AbilityId ability, int level);

// Every level goes, the hotbar empties and every point is left to spend again. What is discovered stays.
void ForgetAbilities(Skills& skills);

}  // namespace kelvoran
