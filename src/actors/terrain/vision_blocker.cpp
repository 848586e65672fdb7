/*
 * Draws the tanks and containers that block sight, and throws black quads from their edges away
 * from the player. Nothing is drawn until `draw` is set, and without a player in play there are no
 * shadows.
 */
#include "actors/terrain/vision_blocker.h"

#include <array>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// The shadow of the edge from `a` to `b`, long enough to leave the view.
void DrawShadowOfEdge(Canvas& canvas, Vec2 a, Vec2 b) {
  const auto* player = TheStage().MainPlayer.InPlay();
  if (player == nullptr) return;
  const double length = DisplaySize().x / 1.5 * TheStage().Zoom;
  const auto cast = [&](Vec2 point) { return point + Polar(length, Direction(player->Position(), point)); };
  // The corners go round the outline; with the last two swapped the quad would cross itself.
  canvas.Fan(std::array{a, b, cast(b), cast(a)}, kBlack);
}

}  // namespace

obj_CircularBlocker::obj_CircularBlocker() {
  sprite = spr_CircularBlocker;
  shadowWidth = HalfWidth();
}

void obj_CircularBlocker::OnDraw(Canvas& canvas) {
  if (!draw) return;
  if (const auto* player = TheStage().MainPlayer.InPlay()) {
    // At right angles to the player's direction, so the edge spans the disc as the player sees it.
    const Vec2 side = Polar(shadowWidth, DirectionTo(*player) + 90);
    DrawShadowOfEdge(canvas, Position() + side, Position() - side);
  }
  DrawSelf(canvas);
}

obj_RectangularBlocker::obj_RectangularBlocker() { sprite = spr_RectangularBlocker; }

void obj_RectangularBlocker::OnDraw(Canvas& canvas) {
  if (!draw) return;
  DrawSelf(canvas);
  const Vec2 along = Polar(HalfWidth(), angle);
  const Vec2 across = Polar(HalfHeight(), angle + 90);
  // The edges run from the centre to each corner, so no outermost corners need to be picked for
  // the player's side.
  for (const Vec2 corner : {along + across, along - across, -along - across, -along + across}) {
    DrawShadowOfEdge(canvas, Position(), Position() + corner);
  }
}

}  // namespace kelvoran
