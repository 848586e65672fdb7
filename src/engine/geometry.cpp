/*
 * Works out angles, turns and distances. Polar compares a wrapped angle with the quarter turns,
 * and Turned builds on Polar, so both are exact there.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Vec2 Polar(double length, double direction) {
  const double angle = WrapAngle(direction);
  if (angle == 0) return {length, 0};
  if (angle == 90) return {0, -length};
  if (angle == 180) return {-length, 0};
  if (angle == 270) return {0, length};
  return {length * std::cos(Radians(angle)), -length * std::sin(Radians(angle))};
}

double Direction(Vec2 from, Vec2 to) {
  if (from == to) return 0;
  return WrapAngle(Degrees(std::atan2(from.y - to.y, to.x - from.x)));
}

Vec2 Turned(Vec2 v, double angle) {
  // Multiplies as complex numbers do: (1, 0) turned by 90 meets the axis (0, -1) and ends there,
  // pointing up.
  const Vec2 axis = Polar(1, angle);
  return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

double WrapAngle(double angle) {
  if (angle > 0 && angle < 360) return angle;
  // fmod keeps the sign, so -30 becomes 330. A whole turn goes by way of 360 to 0.
  double wrapped = std::fmod(angle, 360);
  if (wrapped <= 0) wrapped += 360;
  // A tiny negative angle rounds up to a whole turn.
  return wrapped < 360 ? wrapped : 0;
}

// From 350 to 10 the difference is -340, and its remainder is 20.
double AngleTo(double from, double to) { return std::remainder(to - from, 360); }

bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  // The corners may run either way round: a point is outside when two cross products have opposite
  // signs.
  const auto [least, most] =
      std::minmax({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)});
  if (least == 0 && most == 0) {
    // A flat triangle, and the point is on its line.
    return Dot(a - point, b - point) <= 0 || Dot(a - point, c - point) <= 0;
  }
  return least >= 0 || most <= 0;
}

double DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  const double lengthSquared = Dot(span, span);
  if (lengthSquared == 0) return Distance(point, from);
  // From (0, 0) to (10, 0), the point (13, 4) gives 1.3, clamped to 1, and a distance of 5.
  return Distance(point, from + span * std::clamp(Dot(point - from, span) / lengthSquared, 0.0, 1.0));
}

double Gap(const Rect& a, const Rect& b) {
  return Length({std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

}  // namespace engine
