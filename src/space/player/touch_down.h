#pragma once

#include "core/game_state.h"
#include "core/vocabulary.h"

// What the planet level is told of the world that the ship has come down on.
namespace kelvoran {

class obj_Planet;

// Writes the planet, its surroundings and the way in into the game state.
void NoteLanding(const obj_Planet& planet, Vec2 shipAt);

// The darkness by day and in an eclipse, that far from a sun whose light reaches `limit`.
void SetPlanetLight(Landing& landing, double distance, double limit);

}  // namespace kelvoran
