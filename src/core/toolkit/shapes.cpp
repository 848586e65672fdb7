/*
 * Works out corner points for simple shapes and hands them to the canvas, and answers whether a
 * point lies in a romboid or a square. Nothing is kept between calls.
 */
#include "core/toolkit/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvoran {

void DrawRomboid(Canvas& canvas, Vec2 centre, double w, double h, Paint paint) {
  const auto [x, y] = centre;
  // Half the length of the flat edges: 100 by 20 gives 40, so the slanted ends run 10 across and
  // 10 up. It needs w to be at least h, or the corners cross.
  const double a = w / 2 - h / 2;
  const std::array<Vec2, 6> corners{{{x - a, y - h / 2},
                                     {x - w / 2, y},
                                     {x - a, y + h / 2},
                                     {x + a, y + h / 2},
                                     {x + w / 2, y},
                                     {x + a, y - h / 2}}};
  canvas.Fan(corners, paint);
}

bool PointInRomboid(Vec2 point, Vec2 centre, double w, double h) {
  const double across = std::abs(point.x - centre.x);
  const double up = std::abs(point.y - centre.y);
  // The ends slope at 45 degrees.
  return up < h / 2 && across + up < w / 2;
}

bool PointInSquare(Vec2 point, Vec2 centre, double halfSide) {
  return Rect::Around(centre, 2 * halfSide, 2 * halfSide).Surrounds(point);
}

void DrawPartialCircle(Canvas& canvas, Vec2 centre, double radius, double fraction, Paint paint) {
  constexpr int kSlices = 15;
  constexpr double kSliceAngle = 360.0 / kSlices;
  // A part of a slice counts as a whole one, so a half gives 8 of 15; the tolerance keeps a
  // rounding error from adding another.
  const int slices = std::min(kSlices, RoundToInt(std::ceil(kSlices * fraction - kTolerance)));
  if (slices <= 0) return;
  // Holds the centre, then one more rim point than there are slices.
  std::array<Vec2, kSlices + 2> fan{centre};
  for (int i = 0; i <= slices; ++i)
    fan.at(i + 1) = centre + Polar(radius, -90 + (i - slices / 2.0) * kSliceAngle);
  canvas.Fan(std::span(fan).first(slices + 2), paint);
}

void DrawCone(Canvas& canvas, Vec2 apex, double direction, double width, double length, int extra,
              Paint paint) {
  const int steps = extra + 2;
  // Starting at the apex makes the first line one side of the cone; the arc follows, and the line
  // after the loop is the other side.
  Vec2 from = apex;
  for (int step = 0; step <= steps; ++step) {
    const Vec2 to = apex + Polar(length, direction - width / 2 + width * step / steps);
    canvas.Line(from, to, 1, paint);
    from = to;
  }
  canvas.Line(from, apex, 1, paint);
}

void OpenTextSurface(Canvas& canvas, const Rect& box, const std::function<void()>& fill, Color background,
                     Color border) {
  canvas.OnSurface(box, 1, [&] {
    canvas.RoundRectangle(box, border);
    canvas.RoundRectangle(box.Grown(-5), background);
    canvas.RoundRectangle({box.left + 8, box.top + 8, box.right - 5, box.bottom - 5}, {kWhite, 0.5});
    fill();
  });
}

}  // namespace kelvoran
