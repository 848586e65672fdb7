#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Freezes the present room with its sounds, and opens the options. It does nothing there, or once the
// room is being left: the game state may be the next room's already.
void GoToOptions();

// Made once at start-up, it tidies up whenever a room is entered: it thaws a paused room that is returned to,
// ends one that is not, and lets no panel of another room keep the buttons dead.
class obj_UnPause : public GameObject {
 public:
  obj_UnPause();

  void OnRoomStart() override;
  void OnRoomEnd() override;
};

}  // namespace kelvoran
