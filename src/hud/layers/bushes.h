#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The bushes in view, over whatever walks under them. Each blacks out what it hides from the player, unless
// the player sees through it; in an eclipse they hide nothing, and flicker like ghosts.
void DrawBushes(Canvas& canvas, bool eclipse);

}  // namespace kelvoran
