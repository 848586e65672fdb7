#pragma once

#include "core/vocabulary.h"

// Warnings that both layers draw: solid under the bodies, and once more over the darkness.
namespace kelvoran {

// The blast areas of the grenades that have landed.
void DrawGrenadeAreas(Canvas& canvas, double alpha);
// Where each ship that is warping in will arrive.
void DrawWarpArrivals(Canvas& canvas, double lineAlpha);

}  // namespace kelvoran
