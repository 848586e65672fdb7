#pragma once

#include <string_view>

// A death pulls the player back to the home dimension, for a price in crystal that grows with the game clock.
namespace kelvoran {

struct GameState;
struct LinkedWormhole;

double GetRespawnCost();
// The next level is space, where the ship takes off from that wormhole.
void PlaceShipAt(GameState& state, const LinkedWormhole& wormhole);
// Takes the price, unless the respawn began in a wormhole, and moves the ship to the nearest linked wormhole.
void SetRespawn();
// Warns if spending this much crystal would leave too little for a respawn.
void WarnRespawn(double amount);
// Ends the game for good, and saves it so.
void GameOver();
// What the panels about crystal add in a game without permanent death.
std::string_view PermadeathOffText();

}  // namespace kelvoran
