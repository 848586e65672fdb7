/*
 * Shows the final figures, read afresh from the game state at each draw, and restarts the world on
 * a held pointer. The constructor starts a one-second timer, and until it fires the pointer is
 * ignored and the prompt is not drawn.
 */
#include "core/game_over_controller.h"

#include "core/game.h"

namespace kelvoran {
namespace {

void DrawShadowed(Canvas& canvas, std::string_view text, Vec2 at, Color color, double scale = 1) {
  // The dark copy goes first, one unit right and down, so that the coloured text lies over it. The
  // offset does not grow with the scale.
  canvas.Text(text, at + Vec2{1, 1}, {.font = font_Normal, .color = kDarkGrey, .scale = scale});
  canvas.Text(text, at, {.font = font_Normal, .color = color, .scale = scale});
}

void DrawFigure(Canvas& canvas, double y, std::string_view label, double value, Color color) {
  const double width = DisplaySize().x;
  // On a display 1600 wide the label stands at 400 and the figure at 1200.
  DrawShadowed(canvas, label, {width / 4, y}, color);
  DrawShadowed(canvas, ShownNumber(value), {width * 3 / 4, y}, color);
}

}  // namespace

obj_GameOverController::obj_GameOverController() { timer[0].Set(kSecond); }

void obj_GameOverController::OnTimer(int /*index*/) { okToEnd = true; }

void obj_GameOverController::OnPointer(const PointerEvent& event) {
  if (okToEnd && event.kind == PointerEvent::Kind::Held) TheWorld().Restart();
}

void obj_GameOverController::OnDrawScreen(Canvas& canvas) {
  const GameState& state = TheState();
  const Vec2 display = DisplaySize();
  // A height of 1000 puts the title at 200, the figures at 400, 600 and 800, and the prompt at
  // 950.
  const double row = display.y / 5;
  // Before the texts, or it would darken them too.
  canvas.Fill({kBlack, 0.1});
  DrawShadowed(canvas, "GAME OVER", {display.x / 2, row}, kRed, 2);
  DrawFigure(canvas, 2 * row, "POWER LEVEL", state.PlayerPower, kCyan);
  DrawFigure(canvas, 3 * row, "TECH LEVEL", state.PlayerTech, kOrange);
  DrawFigure(canvas, 4 * row, "CRYSTAL", state.Crystal, kPurple);
  if (okToEnd)
    canvas.Text("CLICK TO END", {display.x / 2, display.y - 50}, {.font = font_Normal, .color = kDarkGreen});
}

}  // namespace kelvoran
