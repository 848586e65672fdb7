#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/asset.h"
#include "engine/geometry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/text.h"
#include "engine/graphics/view.h"

namespace engine {

class Catalog;
class Renderer;

enum class Blend {
  Normal,
  Additive,
  // Takes away coverage, leaving a hole in the shape drawn. For surfaces.
  CutOut,
  // Replaces what lies beneath, blending nothing: the cheapest fill, for a picture with no transparency that
  // is drawn whole.
  Opaque,
};

// How a shape is filled. A colour alone will do: `canvas.Circle(at, 10, kRed)` or `{kRed, 0.5}`.
struct Paint {
  constexpr Paint(Color color, double alpha = 1, Blend blend = Blend::Normal)  // NOLINT(*-explicit-*)
      : color(color), alpha(alpha), blend(blend) {}

  Color color;
  double alpha;
  Blend blend;
};

struct Vertex {
  Vec2 at;
  Color color;
  double alpha = 1;
};

// One number scales both axes; a negative factor mirrors.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}  // NOLINT(*-explicit-*)
  constexpr Scale(double x, double y) : x(x), y(y) {}

  double x;
  double y;
};

struct SpriteStyle {
  // Rounded down, and wrapped into the sprite's frames.
  double frame = 0;
  Scale scale;
  double angle = 0;
  Color tint;
  double alpha = 1;
  Blend blend = Blend::Normal;
};

// Everything that the game can draw. A canvas has no current colour, font or alignment: each call says all
// about itself. Positions are room units in the world passes and display units in the screen passes.
// Alphas are clamped to 0..1, and whatever lies off the display costs next to nothing.
class Canvas {
 public:
  Canvas(Renderer& renderer, const Catalog& catalog, const Typesetter& typesetter, Vec2 displaySize);
  ~Canvas();

  // An empty sprite draws nothing.
  void Draw(Sprite sprite, Vec2 at, const SpriteStyle& style = {});
  // Only `part` of the frame, in the sprite's own units from its top left; it lies where it would in the
  // whole.
  void DrawPart(Sprite sprite, const Rect& part, Vec2 at, const SpriteStyle& style = {});
  // Repeats a tile over everything in sight, with one tile's corner at `offset`.
  void DrawTiled(Sprite sprite, Vec2 offset, const SpriteStyle& style = {});

  void Text(std::string_view text, Vec2 at, const TextStyle& style);
  Vec2 Measure(std::string_view text, const TextStyle& style) const;

  // Covers the whole display, however the view is turned.
  void Fill(Paint paint);
  // The same picture as Fill({black, alpha}), but on the picture itself, unclipped, it costs the rasteriser
  // next to nothing: what was drawn so far is drawn darker instead.
  void Darken(double alpha);
  // Thin lines and outlines are never drawn narrower than a pixel.
  void Line(Vec2 from, Vec2 to, double width, Paint paint);
  void Line(Vec2 from, Vec2 to, double width, Paint fromPaint, Paint toPaint);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint);
  // The corners of a box may be given in any order.
  void Rectangle(const Rect& box, Paint paint);
  void RectangleOutline(const Rect& box, double width, Paint paint);
  void RoundRectangle(const Rect& box, Paint paint);
  void RoundRectangle(const Rect& box, Paint centre, Paint edge);
  void RoundRectangleOutline(const Rect& box, double width, Paint paint);
  void Circle(Vec2 centre, double radius, Paint paint);
  void Circle(Vec2 centre, double radius, Paint centrePaint, Paint edge);
  // Stays round at any radius, a planet's orbit included.
  void CircleOutline(Vec2 centre, double radius, double width, Paint paint);
  void Ellipse(const Rect& box, Paint centre, Paint edge);
  // A fan of triangles from the first point. Fans and strips have hard edges, so that they join without a
  // seam; the edges of slanted and round shapes above are smoothed.
  void Fan(std::span<const Vec2> points, Paint paint);
  void Fan(std::span<const Vertex> vertices, Blend blend = Blend::Normal);
  void Strip(std::span<const Vertex> vertices, Blend blend = Blend::Normal);

  // Whatever `draw` draws is kept inside the box (upright views only).
  void Clipped(const Rect& box, const std::function<void()>& draw);
  // `draw` draws, in the same units, on a clear off-screen surface, which is then laid over the picture at
  // `alpha`. Overlapping shapes so fade as one, and Blend::CutOut makes holes. Only `box` is kept.
  void OnSurface(const Rect& box, double alpha, const std::function<void()>& draw);

  // For the frame loop.
  void BeginFrame(Color clear);
  void BeginWorldPass(const View& view);
  void BeginScreenPass();
  // Whether what is drawn now stands in the world, seen through the view, rather than on the screen.
  bool InWorldPass() const;
  void EndFrame();

  // Says that this box, in the present pass's units, takes presses: the face of a button, the reach of a
  // control that is larger than what it draws, the face of a button that a screen sets on its edge on
  // purpose, with half of it in sight, or a picture that acts as a button, whose reach is marked apart about
  // the same point.
  enum class Press { Face, Reach, OnEdge, Picture };
  // `aim` is where its picture stands, which a player presses, when that is not the middle of the box.
  void MarkButton(const Rect& box, Press press = Press::Face, std::optional<Vec2> aim = {});
  // Says that a panel now lies over everything drawn so far.
  void MarkCover();
  // Says whether the texts that follow are passing effects, such as damage numbers, which come and go at
  // points of the world rather than stand in a layout.
  void MarkEffects(bool effects);
  // Says whether the texts and buttons that follow scroll up and down under the player's wheel or finger, and
  // so may run past the top or the bottom of the display.
  void MarkScrolling(bool scrolling);

  // Told of every text that is drawn in sight, with its box in display units: how tests read the screen.
  std::function<void(std::string_view text, const Rect& box, const TextStyle& style)> onText;
  // Told of each button marked in sight, in display units, and of each cover, in the order drawn.
  std::function<void(const Rect& box, Press press, Vec2 aim)> onButton;
  std::function<void()> onCover;
  std::function<void(bool effects)> onEffects;
  std::function<void(bool scrolling)> onScrolling;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
