#pragma once

// The doors of the home dimension. Both ways through them save the game.
namespace kelvoran {

// On every entry into the sector map, the research screen, the armory or the skills room, before the screen
// builds its widgets: settles a pending respawn, turns what play brought back into progress, and saves.
void StartAdminRoom();

// Saves, and enters the level that the player belongs in.
void SpawnPlayer();

}  // namespace kelvoran
