/*
 * Draws sprites' shadows as black copies, set off by the stage's present light.
 */
#include "core/toolkit/shadows.h"

#include "core/game.h"

namespace kelvoran {

Vec2 ShadowOffset(double height) { return Polar(TheStage().ShadowDist * height, TheStage().ShadowDir); }

// The style is a copy, so the caller's stays as it was. An alpha of 0.8 becomes 0.4, and normal
// blending is needed because black added to a picture would not show.
void DrawSilhouette(Canvas& canvas, Sprite sprite, Vec2 at, SpriteStyle style) {
  style.tint = kBlack;
  style.alpha *= ShadowA;
  style.blend = Blend::Normal;
  canvas.Draw(sprite, at, style);
}

void DrawWithShadow(Canvas& canvas, Sprite sprite, Vec2 at, Vec2 offset, const SpriteStyle& style) {
  DrawSilhouette(canvas, sprite, at + offset, style);
  canvas.Draw(sprite, at, style);
}

}  // namespace kelvoran
