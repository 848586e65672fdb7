/*
 * Draws a bordered label and, unless the touch screen setting is on, a mouse picture below it.
 */
#include "core/toolkit/tap_prompt.h"

#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {

void DrawTapPrompt(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look) {
  DrawTextBorder(canvas, at, text, look);
  if (TheSettings().TouchScreen) return;
  TextLook plain = look;
  // With a font always set, MeasureText keeps the scale unlowered.
  plain.font = look.font.value_or(font_Normal);
  const double size = 0.6 * look.scale;
  const double below = 0.65 * MeasureText(text, plain).y + spr_MouseRight.originY * size;
  canvas.Draw(spr_MouseRight, at + Vec2{0, below}, {.scale = size});
}

}  // namespace kelvoran
