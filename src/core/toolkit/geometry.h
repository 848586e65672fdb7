#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The angle turned toward the target the shorter way, by `step` at most. It is not wrapped.
double Rotate(double angle, double target, double step);
// The same turn, between angles in [0, 360).
double RotateBackUp(double angle, double target, double step);
// The value wrapped into [min, max).
double Cycle(double value, double min, double max);

// The quadrilateral is split along its diagonal from `a` to `c`. Edges count as inside.
bool PointInPolygon(Vec2 point, Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// Gives the body the sprite at the scale that makes it `baseWidth` wide, and returns that scale. Actors have
// a SetSprite of their own, which also sets what follows from their size.
double SetSprite(Instance& body, Sprite sprite, double baseWidth);

}  // namespace kelvoran
