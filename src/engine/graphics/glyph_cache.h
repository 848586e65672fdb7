#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text.h"

namespace engine {

// Glyphs rasterised for the size that they have on screen. Texts that grow and shrink ask for ever new
// sizes, so sizes come in steps too small to see, and the sheet that has lain unused longest is wiped for
// reuse.
class GlyphCache {
 public:
  // Larger glyphs are magnified.
  static constexpr double kLargestSize = 400;
  // A small glyph is kept at this many positions within a pixel.
  static constexpr int kPhases = 3;

  struct Key {
    bool bold = false;
    unsigned glyph = 0;
    int sizeStep = 0;
    int phase = 0;
  };

  struct Entry {
    int sheet = 0;
    // In pixels from the pen; without area for a glyph that shows nothing.
    Rect box;
    Rect uv;
  };

  static int SizeStep(double pixelsPerEm);
  static double SizeOfStep(int step);

  explicit GlyphCache(const Typesetter& typesetter) : typesetter_(typesetter) {}

  // The glyph stays on its sheet at least until the next frame is drawn.
  Entry Find(const Key& key);
  // Gives the frame its sheets.
  void EndFrame(DrawList& frame);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
  };
  struct Sheet {
    std::shared_ptr<GlyphSheet> pixels = std::make_shared<GlyphSheet>();
    std::vector<Shelf> shelves;
    std::int64_t lastUsed = 0;
  };
  struct Place {
    int x = 0;
    int y = 0;
  };

  Entry Rasterise(const Key& key);
  static std::optional<Place> Reserve(Sheet& sheet, int width, int height);
  void OpenEmptySheet();

  const Typesetter& typesetter_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<Sheet> sheets_;
  int openSheet_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
