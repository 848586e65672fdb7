#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// Gives playerIn to the planet or moon that the ship is over, and to no other.
void FindPlanetBelow(const Instance& ship);

// The prompt to land on it and, while the sun shines, the icons of what it holds. They grow out of its far
// side as the ship comes, and shrink back when it leaves.
void DrawLandingMarks(Canvas& canvas, bool eclipse);

}  // namespace kelvoran
