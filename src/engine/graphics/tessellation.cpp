/*
 * Turns arcs, convex fills and strokes into triangles with soft edges made of geometry: vertices
 * just inside an edge carry the paint's ink, those just outside carry kNoInk, and the strip
 * between them blends from one to the other. Both drawing functions return early for invisible or
 * out-of-sight shapes, then add a fixed pattern of vertices per point and refer to them by
 * computed index.
 */
#include "engine/graphics/tessellation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kHalfFringe = 0.5;
constexpr Ink kNoInk;

Vec2 Normal(Vec2 from, Vec2 to) {
  // Points that coincide give a zero normal, which Mitre takes as a side to ignore.
  const double length = Distance(from, to);
  return length > 1e-9 ? Vec2{(to.y - from.y) / length, (from.x - to.x) / length} : Vec2{};
}

// The step that takes a corner one pixel away from both its sides, cut short where they are very sharp.
Vec2 Mitre(Vec2 before, Vec2 after) {
  if (before == Vec2{}) return after;
  if (after == Vec2{}) return before;
  // At a right angle the spread is 1, and normals (1, 0) and (0, 1) give (1, 1), one pixel off
  // both sides. The floor of 0.25 keeps the step below 3 pixels.
  const double spread = std::max(1 + before.x * after.x + before.y * after.y, 0.25);
  return {(before.x + after.x) / spread, (before.y + after.y) / spread};
}

// 1 if the normals of the outline point out of it, -1 if in, and 0 if it encloses nothing.
double Winding(std::span<const Vec2> outline, Vec2 centre) {
  // Sums twice the signed area of the triangles about the centre; only its sign is used. The
  // outline needs at least one point.
  double area = 0;
  Vec2 previous = outline.back() - centre;
  for (const Vec2& point : outline) {
    const Vec2 spoke = point - centre;
    area += previous.x * spoke.y - previous.y * spoke.x;
    previous = spoke;
  }
  return (area > 0) - (area < 0);
}

}  // namespace

int ArcSegments(double radiusInPixels, double degrees) {
  // Keeps every chord within a fifth of a pixel of the arc.
  const double perTurn = std::max(8.0, 5 * std::sqrt(radiusInPixels));
  const double segments = std::ceil(perTurn * degrees / 360);
  // A NaN or negative count fails the comparison and gives 2. A quarter turn at radius 100 takes
  // 50 * 90 / 360, rounded up to 13.
  return segments > 2 ? static_cast<int>(std::min(segments, 512.0)) : 2;
}

void AppendArc(std::vector<Vec2>& path, const Transform& circle, double start, double degrees, int segments) {
  // Repeating one fixed rotation spares a call of Polar for each point. Both ends are included, so
  // segments + 1 points are added.
  const Vec2 turn = Polar(1, degrees / segments);
  Vec2 spoke = Polar(1, start);
  for (int i = 0; i <= segments; ++i) {
    path.push_back(circle.Point(spoke));
    spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
  }
}

void FillConvex(Batcher& batcher, std::span<const Vec2> outline, Vec2 centre, const Paint& centrePaint,
                const Paint& edgePaint) {
  if (!(centrePaint.alpha > 0 || edgePaint.alpha > 0)) return;
  if (!batcher.InSight(BoundsOf(outline).Grown(kHalfFringe))) return;
  // The sign makes the fringe step outwards whichever way the outline runs.
  const double outward = Winding(outline, centre) * kHalfFringe;
  if (outward == 0) return;

  const std::uint32_t hub = batcher.Use({}, centrePaint.blend);
  batcher.AddVertex(centre, InkOf(centrePaint));
  const Ink edge = InkOf(edgePaint);
  const auto count = static_cast<std::uint32_t>(outline.size());
  Vec2 before = Normal(outline.back(), outline.front());
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t following = (i + 1) % count;
    const Vec2 after = Normal(outline[i], outline[following]);
    const Vec2 fringe = Mitre(before, after) * outward;
    before = after;
    batcher.AddVertex(outline[i] - fringe, edge);
    batcher.AddVertex(outline[i] + fringe, kNoInk);

    // The hub is followed by an inner and an outer vertex for each corner. In a triangle, corner 2
    // has hub + 5 and joins up with corner 0 at hub + 1.
    const std::uint32_t here = hub + 1 + 2 * i;
    const std::uint32_t next = hub + 1 + 2 * following;
    batcher.AddTriangle(hub, here, next);
    if (edgePaint.alpha > 0) batcher.AddQuad(here, here + 1, next + 1, next);
  }
}

void Stroke(Batcher& batcher, std::span<const Vec2> points, Path path, double width, const Paint& paint,
            const Paint& lastPaint) {
  if (!(paint.alpha > 0 || lastPaint.alpha > 0)) return;
  // A width of 4 gives a core of 1.5 and a reach of 2.5. Widths up to 1 give a core of 0 and a
  // reach of 1, so the two fringes meet in the middle.
  const double core = std::max(width, 1.0) / 2 - kHalfFringe;
  const double reach = core + 2 * kHalfFringe;
  if (!batcher.InSight(BoundsOf(points).Grown(reach))) return;

  const std::uint32_t first = batcher.Use({}, paint.blend);
  const auto count = static_cast<std::uint32_t>(points.size());
  const bool closed = path == Path::Closed;
  Ink ink = InkOf(paint);
  Vec2 before = closed ? Normal(points.back(), points.front()) : Vec2{};
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t following = (i + 1) % count;
    const bool goesOn = closed || following != 0;
    const Vec2 after = goesOn ? Normal(points[i], points[following]) : Vec2{};
    const Vec2 side = Mitre(before, after);
    before = after;
    // Only the last point takes lastPaint, so the change runs over the segments that touch it.
    if (following == 0) ink = InkOf(lastPaint);
    batcher.AddVertex(points[i] - side * reach, kNoInk);
    batcher.AddVertex(points[i] - side * core, ink);
    batcher.AddVertex(points[i] + side * core, ink);
    batcher.AddVertex(points[i] + side * reach, kNoInk);
    if (!goesOn) break;

    const std::uint32_t here = first + 4 * i;
    const std::uint32_t next = first + 4 * following;
    batcher.AddQuad(here, here + 1, next + 1, next);
    if (core > 0) batcher.AddQuad(here + 1, here + 2, next + 2, next + 1);
    batcher.AddQuad(here + 2, here + 3, next + 3, next + 2);
  }
}

}  // namespace engine
