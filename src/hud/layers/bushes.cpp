/*
 * Draws the bushes in two passes: first the opaque ones with their sight shadows, then the
 * transparent ones, so that no shadow covers a bush the player sees through. An eclipse takes a
 * single pass of faint bushes and casts no sight shadows.
 */
#include "hud/layers/bushes.h"

#include <array>

#include "actors/player/player.h"
#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kSightShadowAlpha = 0.8;
constexpr double kGhostlyAlpha = 0.5;
constexpr double kPartedAlpha = 0.2;

void DrawSightShadow(Canvas& canvas, const obj_PlaceToHideCircle& bush, Vec2 eye) {
  const double length = TheView().width / 2 * TheStage().Zoom;
  // With the eye at (0, 0), a bush at (100, 0) and a `shadowWidth` of 20, the near corners are
  // (100, 20) and (100, -20). The far ones lie on the rays from the eye through them, so the
  // shadow widens with distance.
  const Vec2 side = Polar(bush.shadowWidth, Direction(bush.Position(), eye) + 90);
  const Vec2 a = bush.Position() + side;
  const Vec2 b = bush.Position() - side;
  canvas.Fan(std::array{a, b, b + Polar(length, Direction(eye, b)), a + Polar(length, Direction(eye, a))},
             {kBlack, kSightShadowAlpha});
}

void DrawFaint(Canvas& canvas, const Instance& bush, Color tint, double alpha) {
  SpriteStyle style = bush.Style();
  style.tint = tint;
  style.alpha = alpha;
  canvas.Draw(bush.sprite, bush.Position(), style);
}

}  // namespace

void DrawBushes(Canvas& canvas, bool eclipse) {
  const obj_Player* player = TheStage().MainPlayer.InPlay();
  for (const auto& bush : TheWorld().All<obj_PlaceToHideCircle>()) {
    if (!OnView(bush)) continue;
    if (eclipse) {
      DrawFaint(canvas, bush, CrystalColor(), kGhostlyAlpha);
    } else if (!bush.transparent) {
      if (player != nullptr) DrawSightShadow(canvas, bush, player->Position());
      DrawWithShadow(canvas, bush.sprite, bush.Position(), ShadowOffset(), bush.Style());
    }
  }
  if (eclipse) return;
  for (const auto& bush : TheWorld().All<obj_PlaceToHideCircle>()) {
    if (bush.transparent && OnView(bush)) DrawFaint(canvas, bush, kWhite, kPartedAlpha);
  }
}

}  // namespace kelvoran
