#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Something with no body on the ground that remembers points of the world, such as the weather or a
// bombardment. A wrap calls its Shift, and the window never removes it.
class SkyObject : public GameObject {};

// Carries everything but the landed ship round the planet, the ground included, so that nothing seems to
// move.
void WrapWorld(Vec2 offset);
// Removes the sites, scenery, loot and actors outside the limits. The player's side stays.
void RemoveOutside(const Rect& limits);

}  // namespace kelvoran
