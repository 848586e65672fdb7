#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The round minimap: the player in the middle, and a dot for each thing nearby. Up is the room's up.
void DrawMapIcon(Canvas& canvas, Vec2 centre, double radius, const Instance& player);

}  // namespace kelvoran
