/*
 * Draws one part of a picture, adding the figure's turn, opacity and silhouette to the part's own
 * style.
 */
#include "actors/player/figure.h"

#include "core/palette.h"

namespace kelvoran {

void Figure::Draw(Sprite part, Vec2 offset, SpriteStyle style) const {
  style.angle += turn;
  style.alpha *= alpha;
  if (silhouette) style.tint = kBlack;
  canvas.Draw(part, centre + engine::Turned(offset, turn), style);
}

}  // namespace kelvoran
