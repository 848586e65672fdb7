#pragma once

#include "core/hud_base.h"

// The player is always in stealth, speed or combat mode. A mode takes effect only when its cooldown has run
// out, and outside combat mode every attack starts that wait afresh.
namespace kelvoran {

class obj_Player;
struct Cockpit;

// Closes the modes menu. Choosing the present mode again costs no wait.
void ChooseMode(const Cockpit& cockpit, PersonalMode mode);
// The pad's round: speed, stealth, combat.
void ChooseNextMode(const Cockpit& cockpit);

// One frame of the weapon-switch and mode cooldowns, which also tells the player how they stand.
void RunCooldowns(const Cockpit& cockpit);

bool IsInEffect(const obj_Player& player, PersonalMode mode);

}  // namespace kelvoran
