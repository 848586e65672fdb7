#pragma once

#include "hud/layout.h"

namespace kelvoran {

class obj_rUrivoParent;

// Closes the droid's menu. A droid that cannot attack says why, and goes on automatic instead.
void CommandDroid(obj_rUrivoParent& droid, DroidCommand command);
// The pad's round: automatic, scout, collect, shield, attack. It does not break into a hack.
void GiveNextCommand(obj_rUrivoParent& droid);
// Calls it to the player's side, on automatic, as the player leaves the level.
void RecallDroid(obj_rUrivoParent& droid);
// Closes its menu and takes its mind off the fight, as every order does.
void GetAttention(obj_rUrivoParent& droid);

}  // namespace kelvoran
