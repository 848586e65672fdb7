// What the planet map draws round its markers.

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/texts.h"
#include "home/maps/planet/planet_map_controller.h"

namespace kelvoran {
namespace {

constexpr std::string_view kWarpHelp =
    "You can spend crystal in order to warp-jump to any sector. If you try to warp-jump to or through "
    "undiscovered sectors there is a chance of becoming space dust by colliding against something.";

}  // namespace

void obj_PlanetMapController::OnDraw(Canvas& canvas) {
  DrawFeatures(canvas, rocks);
  DrawFeatures(canvas, bushes);
  DrawCrossHairs(canvas, TheView().width / 1000, kGreen);
  if (TheState().PlanetRouteActive) DrawGoal(canvas);
}

// Beyond the planet's square there is nothing.
void obj_PlanetMapController::OnDrawOverWorld(Canvas& canvas) {
  const Rect planet = torus.Bounds();
  const Rect all = planet.Grown(TheView().width);
  canvas.Rectangle({all.left, all.top, planet.left, all.bottom}, kBlack);
  canvas.Rectangle({planet.right, all.top, all.right, all.bottom}, kBlack);
  canvas.Rectangle({all.left, all.top, all.right, planet.top}, kBlack);
  canvas.Rectangle({all.left, planet.bottom, all.right, all.bottom}, kBlack);
}

void obj_PlanetMapController::OnDrawScreen(Canvas& canvas) {
  const Vertex bar[] = {
      {{0, 0}, kDarkGrey}, {{w, 0}, kDarkGrey}, {{w, kBarHeight}, kBlack}, {{0, kBarHeight}, kBlack}};
  canvas.Fan(bar);
  canvas.Line({0, kBarHeight}, {w, kBarHeight}, 4, kBlack);
  // The bar is as tall at any GUI scale, and holds its pictures.
  DrawArrowBack(canvas, {w - 50, kBarHeight / 2}, ArrowBackScaleWithin(kBarHeight));
  badges.DrawCrystal(canvas, {w - 50, 125});
  DrawWarpArea(canvas);
}

void obj_PlanetMapController::DrawFeatures(Canvas& canvas, const std::vector<Feature>& features) const {
  for (const auto& [position, look] : features) {
    canvas.Draw(look.sprite, OnMap(position), {.scale = look.width / look.sprite.width, .angle = look.angle});
  }
}

void obj_PlanetMapController::DrawGoal(Canvas& canvas) const {
  constexpr Vec2 kShadow{5, 5};
  const Vec2 goal = OnMap({TheState().PlanetRouteX, TheState().PlanetRouteY});
  const double diameter = TheView().height / 10 * goalPulse.Factor();
  if (!movingScreen) {
    for (const auto& [from, to] : torus.TraceRoute(player.Get()->Position(), goal)) {
      canvas.Line(from + kShadow, to + kShadow, diameter / 20, kGrey);
      canvas.Line(from, to, diameter / 20, kGreen);
    }
  }
  DrawShadowedCircle(canvas, goal, diameter, kGreen);
  DrawMapLabel(canvas, goal, "Goal", InterestLabelScale(diameter), kGreen);
}

void obj_PlanetMapController::DrawWarpArea(Canvas& canvas) const {
  constexpr double kRow = kBarHeight / 2;
  const auto drawNote = [&](double infoAt, double textFrom, const std::string& text, Color color) {
    DrawTextShadow(canvas, {textFrom, kRow}, text, {.color = color, .align = kMiddleLeft});
    DrawInfoButton(canvas, {infoAt, kRow}, "Warp-Jump", kWarpHelp, InfoButtonScaleWithin(kBarHeight));
  };
  if (warpJumpNotEnoughCrystal) {
    drawNote(25, 75, "Not enough crytal for teleport", kOrange);
    return;
  }
  const Color color = warpJumpConfirm ? kRed : kOrange;
  const double width = warpJumpConfirm ? 150 : 200;
  // Its place is 75 from the left edge, where the wider button's point would stick out past the edge: that
  // one stands as far in as its point reaches.
  const Vec2 button{std::max(75.0, width / 2), kRow};
  DrawButton(canvas, button, width, kBarHeight, color);
  DrawButtonLabel(canvas, button, warpJumpConfirm ? "CONFIRM" : "WARP TO SHIP", 1, 0.7 * width, color);
  const double infoAt = button.x + width / 2 + 25;
  drawNote(infoAt, infoAt + 25, ShownNumber(warpJumpCost) + " Crystal cost.", color);
}

}  // namespace kelvoran
