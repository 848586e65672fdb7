#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

struct GlyphBitmap {
  // Its top left corner, in pixels from the pen.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// One font file. Its measures are in ems and unhinted, so they hold at every size.
class FontFace {
 public:
  struct Glyph {
    unsigned index = 0;
    double advance = 0;
  };
  // How far a glyph's outline reaches above and below the baseline.
  struct Ink {
    double above = 0;
    double below = 0;
  };

  // Throws FatalError when the file is no font.
  explicit FontFace(const std::filesystem::path& file);

  double Ascent() const;
  double LineHeight() const;
  Glyph GlyphFor(char32_t character);
  double Kerning(unsigned leftGlyph, unsigned rightGlyph) const;
  Ink InkOf(unsigned glyph) const;
  // `shift` moves the glyph right by a fraction of a pixel.
  GlyphBitmap Rasterise(unsigned glyph, double pixelsPerEm, double shift);

 private:
  struct Release {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  std::unique_ptr<FT_LibraryRec_, Release> library_;
  std::unique_ptr<FT_FaceRec_, Release> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
