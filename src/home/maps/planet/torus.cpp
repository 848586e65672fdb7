/*
 * Folds positions back into the planet's square, and cuts a route over its edges into straight
 * pieces for drawing.
 */
#include "home/maps/planet/torus.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/geometry.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {

Rect Torus::Bounds() const { return Rect::Around(kPlanetCentre, 2 * limit, 2 * limit); }

Vec2 Torus::Wrap(Vec2 point) const {
  const Rect square = Bounds();
  return {Cycle(point.x, square.left, square.right), Cycle(point.y, square.top, square.bottom)};
}

std::vector<Torus::Segment> Torus::TraceRoute(Vec2 from, Vec2 to) const {
  const Vec2 way = Wrap(kPlanetCentre + to - from) - kPlanetCentre;

  // The shares of the way at which it ends, and at which it meets an edge.
  std::vector<double> cuts{0, 1};
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const double start = from.*axis - kPlanetCentre.*axis;
    const double end = start + way.*axis;
    // With limit 100, a start of 80 and a way of 50 end at 130, so the cut falls at (100 - 80) /
    // 50 = 0.4. As the start is inside, way cannot be zero here.
    if (std::abs(end) > limit) cuts.push_back((Sign(end) * limit - start) / (way.*axis));
  }
  std::ranges::sort(cuts);

  std::vector<Segment> segments;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    // Only the middle is wrapped: a piece's end may lie on an edge, which belongs to both sides.
    const Vec2 middle = Wrap(from + way * ((cuts[i - 1] + cuts[i]) / 2));
    const Vec2 half = way * ((cuts[i] - cuts[i - 1]) / 2);
    segments.push_back({middle - half, middle + half});
  }
  return segments;
}

}  // namespace kelvoran
