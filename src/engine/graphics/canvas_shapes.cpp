/*
 * Turns lines, boxes, circles, fans and strips given in the canvas's units into pixel geometry for
 * the batcher. Points go through the map of the present pass, and upright outlines, rounded boxes
 * and level or plumb lines are also moved onto whole pixels. The result goes to `Draw`,
 * `FillConvex` or `Stroke`, or for fans and strips straight in as vertices and triangles. Rounded
 * shapes, fans and strips build their points in the state's one shared `path`, so an outline has
 * to be used up before the next is traced.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/graphics/tessellation.h"

namespace engine {
namespace {

constexpr double kCornerRadius = 10;

// Puts the edges in order, so that a box given from right to left still has a width of 0 or more.
Rect Ordered(const Rect& box) { return BoundsOf(Corners(box)); }

// Level and plumb strokes are sharpest when they are a whole number of pixels wide and lie on them.
double CrispWidth(double pixels) { return std::max(1.0, std::round(pixels)); }
// Rounds the stroke's near edge rather than its middle: at 10.3, a width of 1 gives 10.5 and
// covers 10 to 11, while a width of 2 gives 10 and covers 9 to 11. A width of 0 is plain rounding.
double CrispMiddle(double at, double width) { return std::round(at - width / 2) + width / 2; }

// A box, and the map that takes it to pixels.
struct PlacedBox {
  Rect box;
  Transform toPixels;
  // In the units of `box`: pixels if the box was upright, else the canvas's.
  double cornerRadius = 0;
};

// If it is upright, the box is moved onto the pixels, for an outline of that width in pixels or 0.
PlacedBox Place(const Rect& box, const Transform& toPixels, double outline) {
  if (!toPixels.IsUpright()) return {Ordered(box), toPixels, kCornerRadius};
  const Rect pixels = BoundsOf(toPixels.Box(box));
  // The box is already in pixels here, so the map keeps its default and the radius is scaled to
  // match.
  return {.box = {CrispMiddle(pixels.left, outline), CrispMiddle(pixels.top, outline),
                  CrispMiddle(pixels.right, outline), CrispMiddle(pixels.bottom, outline)},
          .cornerRadius = kCornerRadius * toPixels.Magnification()};
}

void TraceRoundBox(std::vector<Vec2>& path, const PlacedBox& placed) {
  // Half the shorter side is the limit, or the arcs would overlap: a box of 12 by 40 gets a radius
  // of 6 at most.
  const double radius = std::min({placed.cornerRadius, placed.box.Width() / 2, placed.box.Height() / 2});
  const int segments = ArcSegments(radius * placed.toPixels.Magnification(), 90);
  const Quad hubs = Corners(placed.box.Grown(-radius));
  path.clear();
  double start = 180;
  for (const Vec2& hub : hubs) {
    // Each quarter turn begins at the angle where the last one ended (180 to 90, 90 to 0 and so
    // on), so the hubs have to come in the order that `Corners` gives. The straight sides are just
    // the gaps between arcs.
    AppendArc(path, placed.toPixels.Placed(hub, radius, radius, 0), start, -90, segments);
    start -= 90;
  }
}

// Adds the vertices of a fan or strip and gives the number of the first, unless they are out of sight.
std::optional<std::uint32_t> AddVertices(Batcher& batcher, std::span<const Vertex> vertices,
                                         std::span<const Vec2> pixels, Blend blend) {
  // `vertices` must be at least as long as `pixels`, since both are read with the same index.
  if (pixels.size() < 3 || !batcher.InSight(BoundsOf(pixels))) return std::nullopt;
  const std::uint32_t first = batcher.Use({}, blend);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    batcher.AddVertex(pixels[i], InkOf({vertices[i].color, vertices[i].alpha, blend}));
  }
  return first;
}

// The span looks into `path`, and holds only until that is next changed.
std::span<const Vec2> Trace(std::vector<Vec2>& path, std::span<const Vertex> vertices,
                            const Transform& toPixels) {
  path.clear();
  for (const Vertex& vertex : vertices) path.push_back(toPixels.Point(vertex.at));
  return path;
}

}  // namespace

// The clip is in pixels already, so it does not go through the pass's map.
void Canvas::Fill(Paint paint) { state_->batcher.Draw(Corners(state_->batcher.CurrentTarget().clip), paint); }

void Canvas::Darken(double alpha) {
  Batcher& batcher = state_->batcher;
  const Rect& picture = batcher.List().picture;
  const Batcher::Target& target = batcher.CurrentTarget();
  // The batcher's own darkening is tried only for the whole picture itself, not for a surface or a
  // smaller clip. If it declines, black is laid over the clip instead.
  const bool whole = target.layer == 0 && target.clip.left == 0 && target.clip.top == 0 &&
                     target.clip.right == picture.Width() && target.clip.bottom == picture.Height();
  const Paint cover{Color{0, 0, 0}, alpha};
  const std::uint8_t coverAlpha = InkOf(cover).alpha;
  if (coverAlpha == 0) return;
  if (!(whole && batcher.Darken(coverAlpha))) Fill(cover);
}

void Canvas::Line(Vec2 from, Vec2 to, double width, Paint paint) { Line(from, to, width, paint, paint); }

void Canvas::Line(Vec2 from, Vec2 to, double width, Paint fromPaint, Paint toPaint) {
  State& s = *state_;
  std::array ends{s.toPixels.Point(from), s.toPixels.Point(to)};
  double pixels = std::abs(width) * s.pixelsPerUnit;
  // The test is on the points as given, before the map can add rounding errors. Only the
  // coordinate across the line is moved, so its length stays exact.
  if (s.upright && (from.x == to.x || from.y == to.y)) {
    pixels = CrispWidth(pixels);
    double Vec2::*across = from.x == to.x ? &Vec2::x : &Vec2::y;
    for (Vec2& end : ends) end.*across = CrispMiddle(end.*across, pixels);
  }
  Stroke(s.batcher, ends, Path::Open, pixels, fromPaint, toPaint);
}

void Canvas::Triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint) {
  const Transform& toPixels = state_->toPixels;
  const std::array corners{toPixels.Point(a), toPixels.Point(b), toPixels.Point(c)};
  // The mean of the corners lies inside the triangle, as the centre of a convex fill should.
  FillConvex(state_->batcher, corners, toPixels.Point((a + b + c) / 3), paint, paint);
}

void Canvas::Rectangle(const Rect& box, Paint paint) {
  state_->batcher.Draw(state_->toPixels.Box(box), paint);
}

void Canvas::RectangleOutline(const Rect& box, double width, Paint paint) {
  State& s = *state_;
  // The width is settled first because `Place` needs it to line up the edges. Even a width of 0
  // gives a stroke of one pixel.
  const double pixels = CrispWidth(width * s.pixelsPerUnit);
  const PlacedBox placed = Place(box, s.toPixels, pixels);
  Stroke(s.batcher, placed.toPixels.Box(placed.box), Path::Closed, pixels, paint, paint);
}

void Canvas::RoundRectangle(const Rect& box, Paint paint) { RoundRectangle(box, paint, paint); }

void Canvas::RoundRectangle(const Rect& box, Paint centre, Paint edge) {
  State& s = *state_;
  const PlacedBox placed = Place(box, s.toPixels, 0);
  // Rounding can close up a thin box: edges at 10.1 and 10.4 both become 10, and nothing is drawn.
  if (!HasArea(placed.box) || !s.batcher.InSight(BoundsOf(placed.toPixels.Box(placed.box)))) return;
  TraceRoundBox(s.path, placed);
  FillConvex(s.batcher, s.path, placed.toPixels.Point(placed.box.Centre()), centre, edge);
}

void Canvas::RoundRectangleOutline(const Rect& box, double width, Paint paint) {
  State& s = *state_;
  const double pixels = CrispWidth(width * s.pixelsPerUnit);
  const PlacedBox placed = Place(box, s.toPixels, pixels);
  // The stroke reaches outside the box, so the box is grown before the test.
  if (!s.batcher.InSight(BoundsOf(placed.toPixels.Box(placed.box)).Grown(pixels))) return;
  TraceRoundBox(s.path, placed);
  Stroke(s.batcher, s.path, Path::Closed, pixels, paint, paint);
}

void Canvas::Circle(Vec2 centre, double radius, Paint paint) { Circle(centre, radius, paint, paint); }

void Canvas::Circle(Vec2 centre, double radius, Paint centrePaint, Paint edge) {
  if (radius > 0) Ellipse(Rect::Around(centre, 2 * radius, 2 * radius), centrePaint, edge);
}

void Canvas::CircleOutline(Vec2 centre, double radius, double width, Paint paint) {
  State& s = *state_;
  // Written so that a radius that is not a number is turned away too.
  if (!(radius > 0) || !s.Near(centre, radius + width)) return;

  // Only the arc that crosses a disc round everything in sight is traced.
  const Rect sight = BoundsOf(s.toPixels.Inverse().Box(s.batcher.CurrentTarget().clip.Grown(1)));
  // Half the diagonal of what is in sight, with the stroke's width added so that a ring whose edge
  // alone shows still counts.
  const double reach = Length({sight.Width(), sight.Height()}) / 2 + width;
  const double distance = Distance(centre, sight.Centre());
  if (std::abs(distance - radius) > reach) return;
  const bool whole = distance <= reach;
  // With its centre outside the disc, the circle needs only the angle between the two tangents to
  // the disc. With a reach of 100 and a distance of 200, asin(0.5) is 30 degrees, so the sweep is
  // 60, half on either side of the direction to the disc. The distance is above the reach here,
  // which keeps the ratio below 1.
  const double sweep = whole ? 360 : 2 * Degrees(std::asin(reach / distance));
  const double start = whole ? 0 : Direction(centre, sight.Centre()) - sweep / 2;

  s.path.clear();
  AppendArc(s.path, s.toPixels.Placed(centre, radius, radius, 0), start, sweep,
            ArcSegments(radius * s.pixelsPerUnit, sweep));
  // A full turn ends on the point it began with, and a closed path joins its ends itself.
  if (whole) s.path.pop_back();
  Stroke(s.batcher, s.path, whole ? Path::Closed : Path::Open, width * s.pixelsPerUnit, paint, paint);
}

void Canvas::Ellipse(const Rect& box, Paint centre, Paint edge) {
  State& s = *state_;
  const double radius = std::max(std::abs(box.Width()), std::abs(box.Height())) / 2;
  if (!s.Near(box.Centre(), radius)) return;
  // Half the box's sides become the scales, so that a circle of radius 1 lands on the ellipse.
  const Transform circle = s.toPixels.Placed(box.Centre(), box.Width() / 2, box.Height() / 2, 0);
  s.path.clear();
  AppendArc(s.path, circle, 0, 360, ArcSegments(radius * s.pixelsPerUnit, 360));
  s.path.pop_back();
  FillConvex(s.batcher, s.path, circle.origin, centre, edge);
}

void Canvas::Fan(std::span<const Vec2> points, Paint paint) {
  std::vector<Vertex> vertices;
  vertices.reserve(points.size());
  for (const Vec2& point : points) vertices.push_back({point, paint.color, paint.alpha});
  Fan(vertices, paint.blend);
}

void Canvas::Fan(std::span<const Vertex> vertices, Blend blend) {
  State& s = *state_;
  const auto first = AddVertices(s.batcher, vertices, Trace(s.path, vertices, s.toPixels), blend);
  if (!first) return;
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4, all sharing the first point.
  for (std::uint32_t i = 2; i < vertices.size(); ++i)
    s.batcher.AddTriangle(*first, *first + i - 1, *first + i);
}

void Canvas::Strip(std::span<const Vertex> vertices, Blend blend) {
  State& s = *state_;
  const auto first = AddVertices(s.batcher, vertices, Trace(s.path, vertices, s.toPixels), blend);
  if (!first) return;
  // Each vertex from the third on makes a triangle with the two before it: 0 1 2, then 1 2 3.
  for (std::uint32_t i = 2; i < vertices.size(); ++i)
    s.batcher.AddTriangle(*first + i - 2, *first + i - 1, *first + i);
}

}  // namespace engine
