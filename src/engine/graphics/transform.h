#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry.h"

namespace engine {

// Corners in order round the edge, from the top left.
using Quad = std::array<Vec2, 4>;

constexpr Quad Corners(const Rect& box) {
  return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

template <class Points>
Rect BoundsOf(const Points& points) {
  Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& point : points) {
    if (point.x < box.left) box.left = point.x;
    if (point.x > box.right) box.right = point.x;
    if (point.y < box.top) box.top = point.y;
    if (point.y > box.bottom) box.bottom = point.y;
  }
  return box;
}

// Inside out when they do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

constexpr bool HasArea(const Rect& box) { return box.left < box.right && box.top < box.bottom; }

// An affine map, given by where it takes the origin and the two unit vectors.
struct Transform {
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  constexpr Vec2 Vector(Vec2 v) const {
    return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
  }
  constexpr Vec2 Point(Vec2 p) const {
    return {origin.x + xAxis.x * p.x + yAxis.x * p.y, origin.y + xAxis.y * p.x + yAxis.y * p.y};
  }
  constexpr Quad Box(const Rect& box) const {
    return {Point({box.left, box.top}), Point({box.right, box.top}), Point({box.right, box.bottom}),
            Point({box.left, box.bottom})};
  }

  // The map of something that stands at `at` in this one's space, scaled and then turned.
  Transform Placed(Vec2 at, double scaleX, double scaleY, double angle) const {
    const Vec2 forward = angle == 0 ? Vec2{1, 0} : Polar(1, angle);
    return {Point(at), Vector(forward * scaleX), Vector(Vec2{-forward.y, forward.x} * scaleY)};
  }
  constexpr Transform Inverse() const {
    const double determinant = Determinant();
    Transform inverse{{}, Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  constexpr double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // By how much it lengthens a line, on average.
  double Magnification() const { return std::sqrt(std::abs(Determinant())); }
  // Neither turned nor mirrored.
  bool IsUpright() const {
    constexpr double kSlack = 1e-9;
    return std::abs(xAxis.y) < xAxis.x * kSlack && std::abs(yAxis.x) < yAxis.y * kSlack;
  }
};

}  // namespace engine
