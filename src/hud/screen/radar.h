#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// How far its outer ring reaches, in radii.
inline constexpr double kRadarRim = 1.1;

// The round minimap: the player in the middle, and a dot for each thing nearby. Up is the room's up.
void DrawMapIcon(Canvas& canvas, Vec2 centre, double radius, const Instance& player);

}  // namespace kelvoran
