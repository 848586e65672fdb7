// What the planet map draws round its markers.

#include <algorithm>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/label_room.h"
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

// Beyond the planet's square there is nothing; the labels come last.
void obj_PlanetMapController::OnDrawOverWorld(Canvas& canvas) {
  const Rect planet = torus.Bounds();
  const Rect all = planet.Grown(TheView().width);
  canvas.Rectangle({all.left, all.top, planet.left, all.bottom}, kBlack);
  canvas.Rectangle({planet.right, all.top, all.right, all.bottom}, kBlack);
  canvas.Rectangle({all.left, all.top, all.right, planet.top}, kBlack);
  canvas.Rectangle({all.left, planet.bottom, all.right, all.bottom}, kBlack);
  DrawLabels(canvas);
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
}

// Over every marker and the dark beyond the planet. The finds keep their places, and the player's name and
// the goal's move off them where they are set on one.
void obj_PlanetMapController::DrawLabels(Canvas& canvas) const {
  LabelRoom labels(TheView().Bounds());
  const auto draw = [&](const obj_PlanetMapObjectParent& marker) {
    if (const std::optional<MapLabel> label = marker.Label()) DrawMapLabel(canvas, *label, labels);
  };
  for (const auto& marker : TheWorld().All<obj_PlanetMapObjectParent>()) {
    if (!marker.Is<obj_PlayerPlanetMap>()) draw(marker);
  }
  if (const obj_PlanetMapObjectParent* you = player.InPlay()) draw(*you);
  if (!TheState().PlanetRouteActive) return;
  const double diameter = TheView().height / 10 * goalPulse.Factor();
  const Vec2 goal = OnMap({TheState().PlanetRouteX, TheState().PlanetRouteY});
  DrawMapLabel(canvas, {goal, "Goal", InterestLabelScale(diameter), kGreen}, labels);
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
