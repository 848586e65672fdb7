#pragma once

#include "engine/runtime/room.h"

namespace kelvoran {

// Creates what a new room starts with: as a rule, its controller.
void FurnishRoom(const engine::Room& room);
// Whether the game builds that room yet.
bool IsFurnished(const engine::Room& room);

}  // namespace kelvoran
