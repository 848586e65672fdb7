#include "bake/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace bake {
namespace {

double Cross(Corner origin, Corner a, Corner b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// The smallest convex polygon round the points, each turn to the same side, with no corner on a straight
// edge.
std::vector<Corner> Hull(std::vector<Corner> points) {
  std::ranges::sort(points, [](Corner a, Corner b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Corner> hull(2 * points.size());
  std::size_t size = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (size >= 2 && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull[size++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
    while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
    hull[size++] = points[i];
  }
  hull.resize(size > 1 ? size - 1 : size);
  return hull;
}

// Takes corners away, one edge at a time, by running its two neighbours on until they meet: the polygon only
// grows, and each time by the least area.
void Simplify(std::vector<Corner>& polygon, int mostCorners) {
  while (std::ssize(polygon) > std::max(mostCorners, 3)) {
    const std::size_t n = polygon.size();
    double leastGrowth = std::numeric_limits<double>::infinity();
    std::size_t best = n;
    Corner meeting;
    for (std::size_t i = 0; i < n; ++i) {
      const Corner before = polygon[(i + n - 1) % n];
      const Corner from = polygon[i];
      const Corner to = polygon[(i + 1) % n];
      const Corner after = polygon[(i + 2) % n];
      const Corner in{from.x - before.x, from.y - before.y};
      const Corner out{after.x - to.x, after.y - to.y};
      const double turn = in.x * out.y - in.y * out.x;
      // Neighbours that turn by half a circle or more never meet ahead.
      if (!(turn > 0)) continue;
      const double along = ((to.x - from.x) * out.y - (to.y - from.y) * out.x) / turn;
      const Corner point{from.x + along * in.x, from.y + along * in.y};
      const double growth = std::abs(Cross(from, point, to)) / 2;
      if (growth < leastGrowth) {
        leastGrowth = growth;
        best = i;
        meeting = point;
      }
    }
    if (best == n) return;
    polygon[best] = meeting;
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % n));
  }
}

// What of the polygon lies on the side of the line where `inside` is not negative.
template <class Inside>
std::vector<Corner> Clip(const std::vector<Corner>& polygon, Inside inside) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner a = polygon[i];
    const Corner b = polygon[(i + 1) % polygon.size()];
    const double da = inside(a);
    const double db = inside(b);
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const double share = da / (da - db);
      kept.push_back({a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)});
    }
  }
  return kept;
}

}  // namespace

double AreaOf(const std::vector<Corner>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner a = polygon[i];
    const Corner b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

std::vector<Corner> FittedOutline(const Image& frame, int mipLevels, int mostCorners) {
  // Texels round the frame count too: they repeat its edge, or the page ends there and the edge is read
  // again. A border of one block keeps every level's blocks whole.
  const int border = 1 << mipLevels;
  int columns = frame.width + 2 * border;
  int rows = frame.height + 2 * border;
  std::vector<char> shows(static_cast<std::size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Pixel& pixel = frame.At(std::clamp(column - border, 0, frame.width - 1),
                                    std::clamp(row - border, 0, frame.height - 1));
      shows[static_cast<std::size_t>(row) * columns + column] = (pixel.r | pixel.g | pixel.b | pixel.a) != 0;
    }
  }

  // At each level a texel that is not empty is read within half a texel of its own square; at level k a
  // texel is a block of 2^k, which is not empty if anything in it shows.
  std::vector<Corner> points;
  for (int level = 0; level <= mipLevels; ++level) {
    const double block = 1 << level;
    for (int row = 0; row < rows; ++row) {
      int first = -1;
      int last = -1;
      for (int column = 0; column < columns; ++column) {
        if (!shows[static_cast<std::size_t>(row) * columns + column]) continue;
        if (first < 0) first = column;
        last = column;
      }
      if (first < 0) continue;
      const double top = row * block - border - block / 2;
      const double bottom = (row + 1) * block - border + block / 2;
      for (const double x : {first * block - border - block / 2, (last + 1) * block - border + block / 2}) {
        points.push_back({x, top});
        points.push_back({x, bottom});
      }
    }
    if (level == mipLevels) break;
    const int halfColumns = (columns + 1) / 2;
    const int halfRows = (rows + 1) / 2;
    std::vector<char> half(static_cast<std::size_t>(halfColumns) * halfRows);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (shows[static_cast<std::size_t>(row) * columns + column])
          half[static_cast<std::size_t>(row / 2) * halfColumns + column / 2] = 1;
      }
    }
    shows = std::move(half);
    columns = halfColumns;
    rows = halfRows;
  }
  if (points.empty()) return {};

  std::vector<Corner> outline = Hull(std::move(points));
  Simplify(outline, mostCorners);
  const double right = frame.width + 1.0;
  const double bottom = frame.height + 1.0;
  outline = Clip(outline, [](Corner c) { return c.x + 1; });
  outline = Clip(outline, [&](Corner c) { return right - c.x; });
  outline = Clip(outline, [](Corner c) { return c.y + 1; });
  outline = Clip(outline, [&](Corner c) { return bottom - c.y; });
  return outline;
}

}  // namespace bake
