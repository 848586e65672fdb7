#pragma once

#include <functional>

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

// The shape of the game's buttons: a bar, `w` by `h` in all, that comes to a point at either end.
void DrawRomboid(Canvas& canvas, Vec2 centre, double w, double h, Paint paint);
bool PointInRomboid(Vec2 point, Vec2 centre, double w, double h);
// Strictly within `halfSide` of the centre on both axes.
bool PointInSquare(Vec2 point, Vec2 centre, double halfSide);

// That share of a disc, in fifteenths, spreading from straight down.
void DrawPartialCircle(Canvas& canvas, Vec2 centre, double radius, double fraction, Paint paint);

// The outline of a cone, `width` degrees wide, whose arc has three points and `extra` more.
void DrawCone(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
              Paint paint);

// A framed sheet on a surface of its own, which `fill` then draws on.
void OpenTextSurface(Canvas& canvas, const Rect& box, const std::function<void()>& fill,
                     Color background = kDarkGrey, Color border = kBlack);

}  // namespace kelvoran
