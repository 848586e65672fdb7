#pragma once

#include <optional>

#include "actors/items/crafting_templates.h"
#include "core/game.h"

namespace kelvoran {

// What the armory and the workshop remember between visits. None of it is saved.
struct ArmoryState {
  // The tab that the armory opens on, once. Without one it goes by the level that the player came from.
  std::optional<CraftSection> ArmoryTab;
  // The section that the workshop opens on.
  std::optional<CraftSection> WorkshopSection;
  // The inventory index that the details panel shows and the armory's buttons act on.
  std::optional<int> SelectedItem;
  // The slot cases ignore presses until it is below 0.
  int ClickDelay = -1;
};

inline ArmoryState& TheArmory() { return *TheGame().upper.armory; }

}  // namespace kelvoran
