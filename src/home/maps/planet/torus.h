#pragma once

#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

// A planet's surface: the square round the landing site, whose opposite edges meet.
struct Torus {
  struct Segment {
    Vec2 from;
    Vec2 to;
  };

  Rect Bounds() const;
  // The same spot, within the square.
  Vec2 Wrap(Vec2 point) const;
  // The shortest way between two points of the square, cut wherever it goes over an edge.
  std::vector<Segment> TraceRoute(Vec2 from, Vec2 to) const;

  // Half the square's side.
  double limit = 0;
};

}  // namespace kelvoran
