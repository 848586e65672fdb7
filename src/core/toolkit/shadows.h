#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The alpha of every sprite's drop shadow.
inline constexpr double ShadowA = 0.5;

// From a body to its shadow, in the present light. `height` is how far the body floats above the ground.
Vec2 ShadowOffset(double height = 1);
inline double ShadowX(double height = 1) { return ShadowOffset(height).x; }
inline double ShadowY(double height = 1) { return ShadowOffset(height).y; }

// A black copy of the sprite, at ShadowA times the style's alpha.
void DrawSilhouette(Canvas& canvas, Sprite sprite, Vec2 at, SpriteStyle style = {});
// The sprite over its silhouette, which lies `offset` away.
void DrawWithShadow(Canvas& canvas, Sprite sprite, Vec2 at, Vec2 offset, const SpriteStyle& style = {});

}  // namespace kelvoran
