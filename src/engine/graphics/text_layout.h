#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/font_face.h"

namespace engine {

// A text broken into lines. Lengths are in ems.
struct TextLayout {
  struct Glyph {
    unsigned index = 0;
    // From the start of its line.
    double x = 0;
  };
  struct Line {
    // Without the blanks.
    std::vector<Glyph> glyphs;
    double width = 0;
  };

  std::vector<Line> lines;
  double width = 0;
  double ascent = 0;
  double lineHeight = 0;
};

// The text is UTF-8. An empty one has no lines, and a wrap width of 0 means no wrapping.
TextLayout LayOut(std::string_view text, FontFace& face, double wrapWidth);

}  // namespace engine
