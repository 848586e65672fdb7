/*
 * Draws, measures and words the game's texts. A TextLook is first turned into the engine's
 * TextStyle, which picks the font and corrects the scale; the style then goes either to the
 * canvas, drawn over offset copies of itself, or to the typesetter to be measured. A drawing
 * function and the one that measures for it must build the style in the same way, or the size
 * found will not be the size drawn.
 */
#include "core/toolkit/texts.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/game.h"
#include "engine/graphics/text_layout.h"

namespace kelvoran {
namespace {

// What the scale is lowered by when the big font takes over.
constexpr double kLineLowering = 0.75;
constexpr double kBlockLowering = 0.5;

// Only a look without a font of its own can switch to the big one. At scale 2 it becomes
// font_NormalBig at 1.25 with kLineLowering, or at 1.5 with kBlockLowering; at scale 1.4 it stays
// font_Normal at 1.4.
TextStyle StyleOf(const TextLook& look, double lowering) {
  const bool big = !look.font && look.scale >= kBigFontFrom;
  return {.font = look.font.value_or(big ? font_NormalBig : font_Normal),
          .color = look.color,
          .alpha = look.alpha,
          .scale = big ? look.scale - lowering : look.scale,
          .angle = look.angle,
          .align = look.align};
}

TextStyle WrappedStyle(const TextLook& look, double width, double lineSeparation) {
  TextStyle style = StyleOf(look, kBlockLowering);
  // The wrap applies before scaling, so the seen width is divided by the lowered scale: 600 at a
  // look's scale of 2 wraps at 600 / 1.5 = 400. A scale of zero or less skips the division.
  style.wrapWidth = style.scale > 0 ? width / style.scale : 0;
  style.lineSeparation = lineSeparation;
  return style;
}

TextStyle ParagraphStyle(const TextLook& look, double width) {
  TextStyle style = StyleOf(look, kBlockLowering);
  style.wrapWidth = width;
  // Follows the look's own scale, not the lowered one: scale 2 gives 40, though the text is drawn
  // at 1.5.
  style.lineSeparation = 20 * look.scale;
  return style;
}

// Rounded to whole steps, with a quarter added first: scale 1 drops the shadow by 1, scale 1.5 by
// 2.
Vec2 DropOffset(const TextLook& look) {
  const double distance = Round(look.scale + 0.25);
  return {distance, distance};
}

// The copies differ from the text in colour alone. The text itself goes last, so that it lies on
// top of them.
void DrawOverCopies(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style, Color copyColor,
                    std::initializer_list<Vec2> offsets) {
  TextStyle copy = style;
  copy.color = copyColor;
  for (const Vec2 offset : offsets) canvas.Text(text, at + offset, copy);
  canvas.Text(text, at, style);
}

// Pads but never cuts: 7 gives "07" and 123 stays "123". Meant for values from zero up.
std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void DrawTextShadow(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look) {
  DrawOverCopies(canvas, at, text, StyleOf(look, kLineLowering), look.shadow, {DropOffset(look)});
}

// Four copies make the border, the lower right one a step further out: at scale 1 it is off by 2
// and the others by 1.
void DrawTextBorder(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look) {
  const double b = look.scale;
  DrawOverCopies(canvas, at, text, StyleOf(look, kBlockLowering), look.shadow,
                 {{b + 1, b + 1}, {-b, -b}, {b, -b}, {-b, b}});
}

void DrawLongTextShadow(Canvas& canvas, Vec2 at, std::string_view text, double width, double lineSeparation,
                        const TextLook& look) {
  DrawOverCopies(canvas, at, text, WrappedStyle(look, width, lineSeparation), look.shadow,
                 {DropOffset(look)});
}

void DrawTextShadowLong(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look, double width,
                        std::optional<double> shadowOffset) {
  const double offset = shadowOffset.value_or(look.scale);
  DrawOverCopies(canvas, at, text, ParagraphStyle(look, width), look.shadow, {{offset, offset}});
}

// This border stays one unit thick at any scale.
void DrawTextBorderLong(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look, double width) {
  DrawOverCopies(canvas, at, text, ParagraphStyle(look, width), look.shadow,
                 {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}});
}

Vec2 MeasureText(std::string_view text, const TextLook& look) {
  return TheGame().services.typesetter.Measure(text, StyleOf(look, kLineLowering));
}

// The depth is found in the layout's own units and then stretched to the measured box: an ascent
// of 16 in a laid height of 20 that measures 40 gives 32.
double BaselineDepth(std::string_view text, const TextLook& look) {
  const engine::Typesetter& typesetter = TheGame().services.typesetter;
  const TextStyle style = StyleOf(look, kLineLowering);
  // The layout is read before the text is measured again.
  const engine::TextLayout& layout = typesetter.Layout(text, style);
  const double ascent = layout.ascent * style.font.size;
  const double laidHeight = engine::Typesetter::Size(layout, style).y;
  // Keeps the division below from a height of zero.
  if (laidHeight <= 0) return 0;
  return ascent * typesetter.Measure(text, style).y / laidHeight;
}

// Walks down the lines with a running baseline, gathers how far the glyphs reach above and below
// it, and stretches both depths to the measured box as BaselineDepth does.
InkDepths InkDepth(std::string_view text, const TextLook& look) {
  const engine::Typesetter& typesetter = TheGame().services.typesetter;
  const TextStyle style = StyleOf(look, kLineLowering);
  // The layout is read before the text is measured again.
  const engine::TextLayout& layout = typesetter.Layout(text, style);
  engine::FontFace& face = typesetter.Face(style.font);
  const double em = style.font.size;
  double baseline = layout.ascent * em;
  std::optional<InkDepths> laid;
  for (const engine::TextLayout::Line& line : layout.lines) {
    if (!line.glyphs.empty()) {
      // Starting from the lowest number, not zero, lets a line whose ink ends above the baseline
      // report a negative reach below it.
      engine::FontFace::Ink reach{std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::lowest()};
      for (const engine::TextLayout::Glyph& glyph : line.glyphs) {
        const engine::FontFace::Ink ink = face.InkOf(glyph.index);
        reach.above = std::max(reach.above, ink.above);
        reach.below = std::max(reach.below, ink.below);
      }
      // Set by the first line that has glyphs, while the bottom is overwritten by each later one,
      // so the last stands.
      if (!laid) laid = InkDepths{.top = baseline - (reach.above * em)};
      laid->bottom = baseline + (reach.below * em);
    }
    // Lines without glyphs take up their step too.
    baseline += engine::Typesetter::LineStep(layout, style);
  }
  const double laidHeight = engine::Typesetter::Size(layout, style).y;
  if (!laid || laidHeight <= 0) return {};
  const double toBox = typesetter.Measure(text, style).y / laidHeight;
  return {laid->top * toBox, laid->bottom * toBox};
}

Vec2 MeasureTextBorder(std::string_view text, const TextLook& look) {
  return TheGame().services.typesetter.Measure(text, StyleOf(look, kBlockLowering));
}

Vec2 MeasureLongText(std::string_view text, double width, double lineSeparation, const TextLook& look) {
  return TheGame().services.typesetter.Measure(text, WrappedStyle(look, width, lineSeparation));
}

// Counts 24 frames to the second, so 90000 frames are 3750 seconds, or "01:02:30". Negative time
// reads as "00:00:00".
std::string TimeString(double frames) {
  // The upper bound only keeps a clock from a damaged save within a whole number's range.
  const auto seconds = static_cast<long long>(std::clamp(frames / kSecond, 0.0, 1e18));
  const long long minutes = seconds / 60;
  const long long hours = minutes / 60;
  const long long days = hours / 24;
  const long long years = days / 365;
  // The largest unit that is reached picks the form, and what is smaller than its second unit is
  // dropped: 385 days and 7 hours give "1 years and 20 days".
  if (years >= 1) return std::to_string(years) + " years and " + std::to_string(days % 365) + " days";
  if (days >= 1) return std::to_string(days) + " days and " + std::to_string(hours % 24) + " hours";
  return TwoDigits(hours) + ":" + TwoDigits(minutes % 60) + ":" + TwoDigits(seconds % 60);
}

Color CrystalColor() { return TheRandom().Pick({kRed, kYellow, kOrange, kCyan, kMagenta, kGreen}); }

}  // namespace kelvoran
