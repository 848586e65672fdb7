#pragma once

#include "core/vocabulary.h"

// The shapes of view cones and telegraphs. Each starts at a point and runs `length` along `angle`.
namespace kelvoran {

// Three sides: the long one on the right is left open.
void DrawRectangle(Canvas& canvas, Vec2 start, double length, double width, double angle, Paint paint);
// Its base lies across `base`.
void DrawTriangle(Canvas& canvas, Vec2 base, double length, double width, double angle, Paint paint);

// Outlines that are three pixels thick.
void DrawBoldCone(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
                  Paint paint);
void DrawBoldCircle(Canvas& canvas, Vec2 centre, double radius, Paint paint);

// Filled forms. The bar is centred on its point.
void DrawRectangleColour(Canvas& canvas, Vec2 centre, double length, double width, double angle, Paint paint);
void DrawConeColour(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
                    Color centre, Color rim, double alpha);

}  // namespace kelvoran
