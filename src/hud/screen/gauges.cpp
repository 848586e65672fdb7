/*
 * Draws the shield and life bars at the bottom of the screen and the row of ability buttons. The
 * bars go through BarBox for their place, then DrawBar and DrawMarks; the buttons are drawn one by
 * one from the hotbar's filled cases. Nothing is kept between frames: everything is read from the
 * layout, the player and the hotbar.
 */
#include "hud/screen/gauges.h"

#include <cmath>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "hud/hotbar.h"
#include "hud/layout.h"

namespace kelvoran {
namespace {

constexpr double kPointsPerMark = 5;
constexpr double kTimerScale = 1.5;

Rect BarBox(const HudLayout& layout, double share, double height) {
  // A full bar is a third of the layout's width and rests on its bottom edge. In a layout 1200
  // wide, a share of 0.5 gives a bar of 200 around x = 600.
  return Rect::Around({layout.width / 2, layout.height - height / 2}, share * layout.width / 3, height);
}

void DrawMarks(Canvas& canvas, const Rect& bar, double points) {
  const int marks = static_cast<int>(points / kPointsPerMark);
  // Fewer than five points give no marks, and the return also keeps the division below from
  // dividing by 0.
  if (marks == 0) return;
  // For 23 points marks is 4, so the loop runs from -2 to 2 and draws five lines. On a bar 200
  // wide they stand 50 apart, the outer two on its ends.
  for (int mark = -marks / 2; mark <= marks / 2; ++mark) {
    const double x = bar.Centre().x + mark * bar.Width() / marks;
    canvas.Line({x, bar.top}, {x, bar.bottom}, 1, kWhite);
  }
}

void DrawBar(Canvas& canvas, const Rect& bar, double points, Color middle, Color edge) {
  if (points <= 0) return;
  canvas.RoundRectangle(bar, middle, edge);
  canvas.RoundRectangleOutline(bar, 1, kWhite);
  DrawMarks(canvas, bar, points);
}

void DrawAbility(Canvas& canvas, const HudLayout& layout, const HotbarAbility& ability) {
  const Vec2 at = layout.abilityIcon[ability.GUIindex];
  const auto drawFace = [&](Color middle, Color rim, double alpha) {
    canvas.Circle(at, 1.1 * layout.iconRadius, middle, rim);
    canvas.Draw(ability.icon, at, {.scale = layout.iconScale, .alpha = alpha});
  };
  const auto drawSeconds = [&](int timer, Color color, Color border) {
    // Rounded down, so 2.9 seconds show as 2 and the last second shows as 0.
    DrawTextBorder(canvas, at, ShownNumber(std::floor(ability.timer[timer].Left() / kSecond)),
                   {.color = color, .shadow = border, .scale = kTimerScale});
  };

  // The order decides which look wins: active, then selected, then cooling, then ready.
  if (ability.IsActive()) {
    drawFace(kBlack, kRed, 0.7);
    drawSeconds(HotbarAbility::kActiveTimer, kRed, kWhite);
  } else if (ability.selected) {
    drawFace(kWhite, kRed, 1);
  } else if (ability.IsCooling()) {
    drawFace(kBlack, kDarkGrey, 0.7);
    drawSeconds(HotbarAbility::kCooldownTimer, kWhite, kDarkGrey);
  } else {
    drawFace(kBlack, kWhite, 1);
  }
  canvas.MarkButton(Rect::Around(at, layout.iconDiameter, layout.iconDiameter));

  if (layout.touch) return;
  // Buttons are numbered from 1, and the remainder turns the last case into 0.
  const int key = (ability.GUIindex + 1) % kAbilityCases;
  DrawTextBorder(canvas, at + Vec2{0, layout.iconRadius - 5}, std::to_string(key));
}

}  // namespace

void DrawBars(Canvas& canvas, const HudLayout& layout, const obj_Player& player) {
  // Guards the division for a player who has no shield at all.
  if (player.maxShield > 0) {
    DrawBar(canvas, BarBox(layout, player.shield / player.maxShield, layout.shieldHeight), player.shield,
            kWhite, kOrange);
  }
  const Color hpColour = InRoom(rm_Space) ? kRed : kGreen;
  // Drawn after the shield because both bars share the same bottom centre.
  DrawBar(canvas, BarBox(layout, player.hp / player.maxHp, layout.healthHeight), player.hp, kBlack, hpColour);
  canvas.RoundRectangleOutline(BarBox(layout, 1, layout.shieldHeight), 1, kWhite);
}

void DrawHotbar(Canvas& canvas, const HudLayout& layout, const Hotbar& hotbar) {
  for (const AbilityCase& filled : hotbar.Cases()) {
    // An empty case yields null and is passed over.
    if (const HotbarAbility* ability = filled.abilityObject.Get()) DrawAbility(canvas, layout, *ability);
  }
}

}  // namespace kelvoran
