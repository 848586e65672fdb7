#pragma once

// From the game state into the save texts. None of these touches the disk, and all keep the keys that they do
// not know.
namespace kelvoran {

enum class SavedRoom;

// Writes the game state and flushes the change lists. The room is stored by its name.
void SaveGame(SavedRoom room);
// Writes the change lists into the save text and empties them, for whoever is about to read a place back.
void FlushChangeLists();
// The abilities' levels and marks, the hotbar and the points left.
void SaveAbilities();
// How the factions stand. A game that never calls this keeps the defaults.
void SaveAlliances();
// Charts the present sector, in the state and in the text at once.
void ActualizeSectorsDiscovered();

// A coarse game clock for a room that has no level controller: it moves in strides, and stores each.
class CoarseClock {
 public:
  // Once a frame.
  void UpdateTime();

 private:
  int saveTimeCount = 0;
};

}  // namespace kelvoran
