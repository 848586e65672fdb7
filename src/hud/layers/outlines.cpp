/*
 * Builds outlines and filled forms from a point, a direction and sizes. Corners come from Polar
 * offsets, one along the angle and one of half the width square to it. The functions keep no state
 * and draw straight to the canvas, so the order of calls decides what lies on top.
 */
#include "hud/layers/outlines.h"

#include <vector>

#include "assets/sprites.h"
#include "core/toolkit/shapes.h"

namespace kelvoran {

void DrawRectangle(Canvas& canvas, Vec2 start, double length, double width, double angle, Paint paint) {
  const Vec2 left = Polar(width / 2, angle + 90);
  const Vec2 end = start + Polar(length, angle);
  canvas.Line(start - left, start + left, 1, paint);
  canvas.Line(start + left, end + left, 1, paint);
  canvas.Line(end + left, end - left, 1, paint);
}

void DrawTriangle(Canvas& canvas, Vec2 base, double length, double width, double angle, Paint paint) {
  const Vec2 left = Polar(width / 2, angle + 90);
  const Vec2 apex = base + Polar(length, angle);
  canvas.Line(base - left, base + left, 1, paint);
  canvas.Line(base + left, apex, 1, paint);
  canvas.Line(apex, base - left, 1, paint);
}

void DrawBoldCone(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
                  Paint paint) {
  // Three outlines from one apex make the thickness: width 60 and length 200 give 61 by 201, 60 by
  // 200 and 59 by 199.
  for (const double grown : {1, 0, -1})
    DrawCone(canvas, apex, direction, width + grown, length + grown, extra, paint);
}

void DrawBoldCircle(Canvas& canvas, Vec2 centre, double radius, Paint paint) {
  canvas.CircleOutline(centre, radius, 3, paint);
}

void DrawRectangleColour(Canvas& canvas, Vec2 centre, double length, double width, double angle,
                         Paint paint) {
  canvas.Draw(spr_DrawRectangle, centre,
              {.scale = {length / 2, width / 2}, .angle = angle, .tint = paint.color, .alpha = paint.alpha});
}

void DrawConeColour(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
                    Color centre, Color rim, double alpha) {
  // An extra of 0 gives three rim points, and each one more adds a point: width 60 about direction
  // 90 puts the three at 60, 90 and 120. It must be above -2, since at -2 the division by steps is
  // by zero.
  const int steps = extra + 2;
  std::vector<Vertex> fan{{apex, centre, alpha}};
  for (int step = 0; step <= steps; ++step) {
    fan.push_back({apex + Polar(length, direction - width / 2 + width * step / steps), rim, alpha});
  }
  canvas.Fan(fan);
}

}  // namespace kelvoran
