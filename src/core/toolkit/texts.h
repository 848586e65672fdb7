#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

//   DrawTextShadow(canvas, at, "READY", {.color = kGreen, .scale = 2});
// From this scale on, a text without a font of its own is drawn in font_NormalBig.
inline constexpr double kBigFontFrom = 1.5;

struct TextLook {
  Color color = kWhite;
  // Of the shadow or the border.
  Color shadow = kBlack;
  double scale = 1;
  double angle = 0;
  // Left out, it is font_Normal; or from kBigFontFrom on font_NormalBig, at a scale lowered to make up for
  // it.
  std::optional<Font> font;
  Align align = kCentre;
  double alpha = 1;
};

void DrawTextShadow(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look = {});
void DrawTextBorder(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look = {});
// Wrapped at `width` as it is seen. The line separation is scaled with the text.
void DrawLongTextShadow(Canvas& canvas, Vec2 at, std::string_view text, double width = 500,
                        double lineSeparation = 50, const TextLook& look = {});

// Closely set paragraphs, wrapped at `width` before scaling. The shadow's offset is the scale unless given.
void DrawTextShadowLong(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look = {},
                        double width = 1000, std::optional<double> shadowOffset = {});
void DrawTextBorderLong(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look = {},
                        double width = 1000);

// The size at which DrawTextShadow and DrawLongTextShadow draw a text. They work outside the draw passes too.
Vec2 MeasureText(std::string_view text, const TextLook& look = {});
Vec2 MeasureLongText(std::string_view text, double width, double lineSeparation, const TextLook& look = {});
// The size at which DrawTextBorder draws a text.
Vec2 MeasureTextBorder(std::string_view text, const TextLook& look = {});
// How far below the top of its box DrawTextShadow sets a line's baseline, where its letters stand.
double BaselineDepth(std::string_view text, const TextLook& look = {});
// How far below the top of its box the glyphs that DrawTextShadow sets reach, as DrawTextBorder does too
// below the big font's scale: the top of the first line's highest and the foot of the last line's lowest.
// Nothing for a text of blanks.
struct InkDepths {
  double top = 0;
  double bottom = 0;
};
InkDepths InkDepth(std::string_view text, const TextLook& look = {});

// "01:02:03", "2 days and 5 hours" or "1 years and 20 days".
std::string TimeString(double frames);
// One of the six crystal colours, by one draw. Asked for every frame, it flickers.
Color CrystalColor();

}  // namespace kelvoran
