#pragma once

#include "core/vocabulary.h"

// Space exists only round the ship. These say how far.
namespace kelvoran {

// Also behind the title, where the ship is inactive. The view's centre if there is no ship.
Vec2 ShipPosition();
// Half the view's diagonal: nothing further from the ship can be seen.
double ViewReach();
// Whether a rock or a mine is so far from the ship that it is let go.
bool IsLeftBehind(const Instance& body);

// The ship has struck something at that bearing. The screen shakes, and a pad rumbles more on that side.
void ShakeFrom(double bearing);

}  // namespace kelvoran
