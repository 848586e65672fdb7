#pragma once

#include <cstddef>

#include "core/saves/save_texts.h"

// From the game state into the save texts. None of these touches the disk, and all keep the keys that they do
// not know.
namespace kelvoran {

enum class SavedRoom;

// Writes the game state and flushes the change lists. The room is stored by its name.
void SaveGame(SavedRoom room);
// The most that the texts can come to when the game has loaded them and saves them at once: as they stand,
// but with every key that they hold or that a save writes as wide as a save can write it, and with what the
// home dimension and the room where the game goes on write on their own. A save brings a key only to that
// width, so the figure never grows from one save to the next but by what was played in between; a game whose
// figure fits under the largest texts that the game writes is one that it can save again, and load again, for
// ever.
std::size_t MostSavedSize(const SaveTexts& texts);
// MostSavedSize(texts) <= most, where `written` is what texts.ToTexts() made; for a real game, far below the
// limit, without weighing every key.
bool FitsWhenSavedAgain(const SaveTexts& texts, const SlotTexts& written, std::size_t most);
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
