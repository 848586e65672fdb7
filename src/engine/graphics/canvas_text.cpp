/*
 * Draws laid-out text as textured boxes, one for each glyph in sight. `Canvas::Text` gets the
 * layout from the typesetter, builds a map from the text's units to pixels with the alignment
 * worked in, and walks the lines with a pen. `GlyphPainter` takes each pen position, picks a size
 * and phase, and fetches the glyph's image from the cache for the batcher.
 */
#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

// Above this many pixels to the em, a fraction of a pixel no longer shows in the spacing.
constexpr double kLargestPhasedSize = 40;

// Draws the glyphs of one text. Upright ones are laid exactly on the picture's pixels.
class GlyphPainter {
 public:
  // `block` takes the text's own units to pixels.
  GlyphPainter(Batcher& batcher, GlyphCache& cache, const Transform& block, const TextStyle& style)
      : batcher_(batcher),
        cache_(cache),
        block_(block),
        style_(style),
        size_(style.font.size * block.Magnification()),
        sizeStep_(GlyphCache::SizeStep(size_)),
        unitsPerTexel_(style.font.size / GlyphCache::SizeOfStep(sizeStep_)),
        onPixels_(block.IsUpright() && std::abs(GlyphCache::SizeOfStep(sizeStep_) / size_ - 1) < 0.02) {}

  void Draw(unsigned glyph, Vec2 pen) {
    const Vec2 pixel = block_.Point(pen);
    // Tested before the cache is asked, with a box wide enough for glyphs that reach well past
    // their pen.
    if (!batcher_.InSight(Rect::Around(pixel, 3 * size_, 3 * size_))) return;

    GlyphCache::Key key{.bold = style_.font.bold, .glyph = glyph, .sizeStep = sizeStep_};
    Transform place;
    if (onPixels_) {
      const int phases = size_ <= kLargestPhasedSize ? GlyphCache::kPhases : 1;
      // The pen is rounded to a phase, and whole pixels are then split off. With four phases, 10.6
      // gives 42 steps, so pixel 10 and phase 2; 10.9 gives 44, which carries over to pixel 11 and
      // phase 0.
      const double steps = std::round(pixel.x * phases);
      place.origin = {std::floor(steps / phases), std::round(pixel.y)};
      key.phase = static_cast<int>(steps - place.origin.x * phases);
    } else {
      place = block_.Placed(pen, unitsPerTexel_, unitsPerTexel_, 0);
    }
    const GlyphCache::Entry entry = cache_.Find(key);
    if (!HasArea(entry.box)) return;
    batcher_.Draw(place.Box(entry.box), {style_.color, style_.alpha}, {TextureRef::Kind::Glyphs, entry.sheet},
                  Corners(entry.uv));
  }

 private:
  Batcher& batcher_;
  GlyphCache& cache_;
  // Held by reference, like the style, so both must outlive the painter.
  const Transform& block_;
  const TextStyle& style_;
  // The constructor works out each of these from the ones before it, so their order here matters.
  double size_;
  int sizeStep_;
  double unitsPerTexel_;
  bool onPixels_;
};

}  // namespace

void Canvas::Text(std::string_view text, Vec2 at, const TextStyle& style) {
  State& s = *state_;
  if (text.empty() || !(style.alpha > 0) || style.scale == 0) return;
  const TextLayout& layout = s.typesetter.Layout(text, style);
  const Vec2 size = Typesetter::Size(layout, style);
  Transform block = s.toPixels.Placed(at, style.scale, style.scale, style.angle);
  // Shifts the block back by its aligned share, along its own turned and scaled axes: an align of
  // 0.5 moves a width of 80 back by 40.
  block.origin -= block.Vector({size.x * style.align.x, size.y * style.align.y});
  const Rect bounds = BoundsOf(block.Box({0, 0, size.x, size.y}));
  if (!s.batcher.InSight(bounds)) return;

  GlyphPainter painter(s.batcher, s.glyphs, block, style);
  const double em = style.font.size;
  double baseline = layout.ascent * em;
  for (const TextLayout::Line& line : layout.lines) {
    // In ems, like the layout: a line of 6 in a block of 10, aligned at 0.5, starts at 2.
    const double indent = (layout.width - line.width) * style.align.x;
    for (const TextLayout::Glyph& glyph : line.glyphs)
      painter.Draw(glyph.index, {(indent + glyph.x) * em, baseline});
    baseline += Typesetter::LineStep(layout, style);
  }
  // The bounds go back through the display's map, not the pass's, so the listener gets display
  // units in any pass.
  if (onText) onText(text, BoundsOf(s.displayToPixels.Inverse().Box(bounds)), style);
}

Vec2 Canvas::Measure(std::string_view text, const TextStyle& style) const {
  return state_->typesetter.Measure(text, style);
}

}  // namespace engine
