/*
 * Draws the button for the personal mode, whose three icons share one place while the menu is
 * closed and spread out to their entries when it opens. Each icon marks its own press area where
 * it is drawn, so what can be pressed follows what is shown. The turning arrows go underneath and
 * the attack warning on top. The arrows' angle and the chevrons' count are kept between drawings
 * and move on by drawing, not by clock.
 */
#include "hud/screen/modes_button.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/screen/badges.h"
#include "hud/screen/shield_ripple.h"

namespace kelvoran {
namespace {

// The pictures keep clear of the arrows that turn round them.
constexpr double kInset = 0.8;

void DrawName(Canvas& canvas, const HudLayout& layout, Vec2 at, std::string_view name) {
  DrawTextBorder(canvas, at + Vec2{0, layout.iconDiameter / 2.5}, name);
}

// A chevron that points up.
void DrawInclinedArrow(Canvas& canvas, Vec2 notch, double width, double height, Color color) {
  const auto [x, y] = notch;
  const double a = width / 2;
  const double b = height / 2;
  // The corners in order round the outline, starting at the tip. For a width of 20 and a height of
  // 10 the tip is 5 above the notch, the shoulders 8 to either side of it, and the feet 10 out and
  // 5 below.
  const std::array<Vec2, 6> fan{
      {{x, y - b}, {x - 0.8 * a, y}, {x - a, y + b}, notch, {x + a, y + b}, {x + 0.8 * a, y}}};
  canvas.Fan(fan, color);
}

// One report at a time, by urgency: a lack of crystal hides the collision warning, and either
// hides the cost. A cost of zero or more shows nothing.
void DrawWarpReport(Canvas& canvas, const HudState& hud, Vec2 at) {
  if (hud.warnSpeedCrystal) {
    DrawTextShadow(canvas, at, "Need#Crystal");
  } else if (hud.warnCollision) {
    DrawTextShadow(canvas, at, "Asteroid#detected");
  } else if (hud.crystalSpeedCost < 0) {
    canvas.Draw(spr_CrystalButton, at, {.frame = ShimmerFrame(), .scale = hud.layout.iconScale / 2});
    DrawTextShadow(canvas, at, ShownNumber(hud.crystalSpeedCost), {.scale = 1.5});
  }
}

void DrawStealthIcon(Canvas& canvas, const HudLayout& layout, Vec2 at) {
  canvas.Draw(spr_StealthIcon, at, {.scale = kInset * layout.iconScale, .alpha = 0.5});
  MarkPicture(canvas, spr_StealthIcon, at, kInset * layout.iconScale);
  DrawName(canvas, layout, at, "Stealth");
}

void DrawCombatIcon(Canvas& canvas, const Cockpit& cockpit, Vec2 at, ShieldRipple& ripple) {
  const double d = cockpit.hud.layout.iconDiameter;
  const Sprite body = cockpit.player.sprite;
  // Scaled by width alone, so that any hull fits: at a button diameter of 100, a body 200 wide is
  // drawn at 0.8 * 100 / 200 = 0.4. The ripple below gets the full diameter and so reaches round
  // the picture.
  canvas.Draw(body, at, {.scale = kInset * d / body.width, .angle = InRoom(rm_Space) ? 90.0 : 0.0});
  canvas.MarkButton(Rect::Around(at, kInset * d, kInset * d), Canvas::Press::Picture, at);
  ripple.Draw(canvas, at, d);
  DrawTextBorder(canvas, at, "Combat");
}

}  // namespace

void ModesButton::Draw(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple) {
  const HudState& hud = cockpit.hud;
  const HudLayout& layout = hud.layout;
  // With the menu closed only the current mode passes, and `place` then puts it on the button
  // itself.
  const auto shows = [&](PersonalMode mode) { return hud.playerSelected || hud.playerMode == mode; };
  const auto place = [&](ModesEntry entry) {
    return hud.playerSelected ? layout.EntryAt(entry) : layout.changeIcon;
  };

  if (hud.playerCln > 0) DrawCooldown(canvas, cockpit);
  if (shows(PersonalMode::Stealth)) DrawStealthIcon(canvas, layout, place(ModesEntry::Stealth));
  if (shows(PersonalMode::Speed)) DrawSpeedIcon(canvas, cockpit, place(ModesEntry::Speed));
  if (shows(PersonalMode::Combat)) DrawCombatIcon(canvas, cockpit, place(ModesEntry::Combat), ripple);
  if (hud.attacking && hud.playerMode != PersonalMode::Combat) {
    // On the button's picture, and no wider.
    TextLook look{.color = kRed};
    // Only ever shrinks: at a diameter of 100 there is room for 80, so a text 160 wide is halved
    // and one 60 wide keeps its scale of 1.
    look.scale = std::min(1.0, kInset * layout.iconDiameter / MeasureTextBorder("Attacking", look).x);
    DrawTextBorder(canvas, layout.changeIcon, "Attacking", look);
  }
}

void ModesButton::DrawCooldown(Canvas& canvas, const Cockpit& cockpit) {
  const HudState& hud = cockpit.hud;
  // Attacks hold the arrows at 0, and afterwards they turn on from there, one degree with each
  // drawing.
  changeAngle = hud.attacking ? 0 : changeAngle - 1;
  DrawWithShadow(
      canvas, spr_ChangeWeapon, hud.layout.changeIcon, {3, 3},
      {.scale = hud.layout.iconScale, .angle = changeAngle, .tint = hud.attacking ? kRed : kGreen});
}

void ModesButton::DrawSpeedIcon(Canvas& canvas, const Cockpit& cockpit, Vec2 at) {
  const HudState& hud = cockpit.hud;
  // Grows by the share of full speed, so the chevrons run faster as the player does. A collision
  // warning stops the count without clearing it, and they later go on from where they were.
  if (!hud.warnCollision) speedIconCount += cockpit.player.speedMode / cockpit.player.speedModeMax;
  if (speedIconCount > kSecond) speedIconCount = 0;

  const double lane = kInset * hud.layout.iconDiameter;
  const Vec2 nozzle = at - Vec2{0, lane / 2.3};
  canvas.MarkButton(Rect::Around(at, lane, lane), Canvas::Press::Picture, at);
  DrawRomboid(canvas, nozzle, 0.4 * lane, 0.2 * lane, kWhite);
  DrawRomboid(canvas, nozzle, 0.2 * lane, 0.1 * lane, kBlack);

  // Any of the three turns the chevrons red, but only a collision warning also puts them back at
  // their starting places.
  const bool heldBack = hud.warnCollision || hud.warnSpeedCrystal || hud.playerCln > 0;
  const double run = hud.warnCollision ? 0 : speedIconCount / kSecond;
  for (const double start : {0.0, 0.33, 0.66}) {
    // fmod brings a chevron that has left the lane's foot back to its top: 0.66 + 0.5 leaves 0.16,
    // which is 12.8 down a lane of 80. The distance is also its width, so it grows from nothing on
    // the way.
    const double down = lane * std::fmod(start + run, 1);
    DrawInclinedArrow(canvas, nozzle + Vec2{-3, down - 3}, down, down / 2, heldBack ? kRed : kCyan);
  }
  DrawWarpReport(canvas, hud, at);
  DrawName(canvas, hud.layout, at, InRoom(rm_Space) ? "Hyper" : "Run");
}

}  // namespace kelvoran
