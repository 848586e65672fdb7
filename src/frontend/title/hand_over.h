#pragma once

#include <optional>

#include "core/game_state.h"

namespace kelvoran {

// What the player asks of the title: to continue this slot, or to start this game in it.
struct SlotChoice {
  int iniIndex = 0;
  std::optional<Mission> newGame;
};

// Leaves the title for that game. If the slot's file cannot be got at, it changes nothing and returns false.
[[nodiscard]] bool HandOverTo(const SlotChoice& choice);

// Says that a slot's file is out of reach.
void ShowSlotTrouble();

}  // namespace kelvoran
