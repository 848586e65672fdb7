#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.h"
#include "engine/graphics/color.h"

namespace engine {

class Catalog;
class FontFace;
struct TextLayout;

struct Font {
  // The height of the em square, in units.
  double size = 24;
  bool bold = false;

  constexpr bool operator==(const Font&) const = default;
};

// Which point of a text's box stands at the position given: 0 is its left or top, 1 its right or bottom.
struct Align {
  double x = 0;
  double y = 0;
};
inline constexpr Align kTopLeft{0, 0}, kTopCentre{0.5, 0}, kTopRight{1, 0};
inline constexpr Align kMiddleLeft{0, 0.5}, kCentre{0.5, 0.5}, kMiddleRight{1, 0.5};
inline constexpr Align kBottomLeft{0, 1}, kBottomCentre{0.5, 1}, kBottomRight{1, 1};

// In every text "#" breaks the line. Lines wrap at blanks; a word wider than the wrap width stands alone.
struct TextStyle {
  Font font;
  Color color;
  double alpha = 1;
  double scale = 1;
  double angle = 0;
  Align align = kCentre;
  // Both before scaling. 0 means no wrapping, and the font's own line height.
  double wrapWidth = 0;
  double lineSeparation = 0;
};

// Lays texts out. It needs no display, and its measures do not depend on the window's resolution.
class Typesetter {
 public:
  explicit Typesetter(const Catalog& catalog);
  ~Typesetter();

  // The width and height of the text's box, at the style's scale.
  Vec2 Measure(std::string_view text, const TextStyle& style) const;

  // For the canvas. A layout lasts until the next text is laid out or measured.
  const TextLayout& Layout(std::string_view text, const TextStyle& style) const;
  FontFace& Face(const Font& font) const;
  // Both before scaling.
  static double LineStep(const TextLayout& layout, const TextStyle& style);
  static Vec2 Size(const TextLayout& layout, const TextStyle& style);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace engine
