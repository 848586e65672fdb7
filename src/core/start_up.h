#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Brings the game up, once a run: the display, the objects that outlive rooms, the settings file, and the
// slot that was played last, whose level becomes the title's backdrop.
void LoadSettings();

// Fills the game state from the two save texts and goes to the room in which that game continues. Empty texts
// give a new game of the state's present Mission.
void InitGame(int slot);

// A menu with nothing to choose: it goes straight on into the present slot's game.
class obj_MenuController : public GameObject {
 public:
  void OnCreate() override;
};

}  // namespace kelvoran
