/*
 * Draws the landed ship from the bottom up: hull with its shadow, hull relic, the guns' shadows,
 * the guns, the docked droid, the shield and the boarding prompt. Everything is placed from the
 * ship's position, heading and scale, so it keeps together as the ship climbs and turns.
 */
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/tap_prompt.h"
#include "planet/player/landed_ship.h"
#include "planet/player/planet_droid.h"

namespace kelvoran {
namespace {

// From the centre to a small gun, in the hull's own units.
constexpr double kGunOffset = 70;
// The guns' shadows lie a little further in.
constexpr double kShadowSpread = 0.7;
// The sides, as the signs of their angles from the heading.
constexpr double kLeft = 1;
constexpr double kMiddle = 0;
constexpr double kRight = -1;

// Only the left gun is flipped; the middle and right ones show the picture as it is.
engine::Scale Mirrored(double size, double side) { return {side == kLeft ? -size : size, size}; }

}  // namespace

void obj_LandedShip::DrawShip(Canvas& canvas) {
  if (!OnView(*this)) return;
  // The shadow falls further off as `scaleX` grows, which makes the ship look higher.
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(2 * scaleX),
                 {.scale = scale, .angle = angle, .alpha = alpha});
  if (hull) {
    canvas.Draw(hull->addonTop, Position(),
                {.frame = hull->addonIndex, .scale = scale, .angle = addonAngle, .alpha = alpha});
  }

  // Before any gun, so that no shadow falls across one.
  DrawGunShadows(canvas);
  DrawGun(canvas, bigWeapon, kMiddle, kWhite);
  DrawGun(canvas, leftWeapon, kLeft, tint);
  DrawGun(canvas, rightWeapon, kRight, tint);
  for (const auto& droid : TheWorld().All<obj_PlanetrUrivo>()) {
    // A docked droid leaves its own drawing out, so it appears here, over the hull.
    if (droid.reallyAttached) droid.DrawWithShadow(canvas);
  }
  DrawShield(canvas);
  if (charIn) DrawTapPrompt(canvas, Position(), "Tap#To Enter", {.scale = 1.5});
}

void obj_LandedShip::DrawGunShadows(Canvas& canvas) const {
  const double spread = kShadowSpread * scaleX;
  const auto shade = [&](const std::optional<WornItem>& gun, double side, double size) {
    if (!gun) return;
    DrawSilhouette(canvas, gun->TOP,
                   Position() + ShadowOffset() + Polar(side * kGunOffset * spread, angle + 90),
                   {.scale = Mirrored(size, side), .angle = angle - 90, .alpha = alpha});
  };
  shade(bigWeapon, kMiddle, spread);
  shade(leftWeapon, kLeft, scale);
  shade(rightWeapon, kRight, scale);
}

void obj_LandedShip::DrawGun(Canvas& canvas, const std::optional<WornItem>& gun, double side,
                             Color color) const {
  if (!gun) return;
  // At a scale of 0.5 a side gun sits 35 from the centre, square to the heading; the middle one
  // has a side of 0 and stays there.
  const Vec2 mount = Position() + Polar(side * kGunOffset * scale, angle + 90);
  SpriteStyle style{.scale = Mirrored(scale, side), .angle = angle - 90, .tint = color, .alpha = alpha};
  canvas.Draw(gun->TOP, mount, style);
  // The relic shares the gun's mount, mirroring and tint, but turns with `addonAngle`.
  style.frame = gun->addonIndex;
  style.angle = addonAngle;
  canvas.Draw(gun->addonTop, mount, style);
}

}  // namespace kelvoran
