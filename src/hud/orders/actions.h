#pragma once

#include <functional>

#include "core/vocabulary.h"

// The HUD's larger orders. They only set things going: the bodies carry them out in their own steps.
namespace kelvoran {

class obj_AliveParent;
class obj_Planet;
class obj_Player;
class obj_rUrivoParent;
struct Cockpit;

// Starts the beam to a screen of the home dimension, unless the player is on the way out already.
void BeamOutPlayer(const Cockpit& cockpit, const Room& room);

// Takes the ship down with its droid, and has its hunters follow. This is the end of the HUD.
void SpaceLandOnPlanet(const Cockpit& cockpit, obj_Planet& planetToLand);
// The same for the planet that the ship is over, if there is one and it is `meant`. Says whether it was.
bool LandOnPlanetBelow(const Cockpit& cockpit, const std::function<bool(const obj_Planet&)>& meant);

// The answer to a double tap.
void RunDash(obj_Player& player, Vec2 toward);

// Sends the droid to scan the target or, if that is done, to hack it. True if it sets off to hack.
bool RunInteract(obj_rUrivoParent& droid, obj_AliveParent& target);

}  // namespace kelvoran
