#pragma once

#include <cmath>
#include <numbers>

// Angles are degrees, counterclockwise on the screen, where y grows downward: 90 points up.
namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect Around(Vec2 centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
  }
  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return bottom - top; }
  constexpr Vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Rect Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect Moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  // Strictly inside: the edges belong to the outside.
  constexpr bool Surrounds(Vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
  // Inside or on an edge.
  constexpr bool Covers(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

constexpr double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr double DistanceSquared(Vec2 a, Vec2 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline double Distance(Vec2 a, Vec2 b) { return std::sqrt(DistanceSquared(a, b)); }
inline double Length(Vec2 v) { return Distance({}, v); }

// The vector of that length and direction. Exact along the axes.
Vec2 Polar(double length, double direction);
// In [0, 360), and 0 from a point to itself.
double Direction(Vec2 from, Vec2 to);
Vec2 Turned(Vec2 v, double angle);
// The same angle in [0, 360).
double WrapAngle(double angle);
// The shortest turn that leads from one angle to the other, in [-180, 180].
double AngleTo(double from, double to);
// How far two angles are apart, in [0, 180].
inline double AngleBetween(double a, double b) { return std::abs(AngleTo(a, b)); }

// Edges included.
bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);
double DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
// The distance between two boxes; 0 when they touch or overlap.
double Gap(const Rect& a, const Rect& b);

}  // namespace engine
