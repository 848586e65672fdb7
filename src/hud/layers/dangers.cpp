/*
 * Marks landed grenades and warping ships straight from the world's instances, so callers share
 * the same areas and differ only in the alpha they pass.
 */
#include "hud/layers/dangers.h"

#include "actors/shots/throwables.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "space/ships/enemy_ship.h"

namespace kelvoran {

void DrawGrenadeAreas(Canvas& canvas, double alpha) {
  for (const auto& grenade : TheWorld().All<obj_Granade>()) {
    if (grenade.distLeft <= 0 && OnView(grenade))
      canvas.Circle(grenade.Position(), grenade.radius, {kRed, alpha});
  }
}

void DrawWarpArrivals(Canvas& canvas, double lineAlpha) {
  for (const auto& ship : TheWorld().All<obj_EnemyShipParent>()) {
    if (!ship.inWarpJump) continue;
    const Vec2 arrival{ship.warpJumpX, ship.warpJumpY};
    // Scales the sprite to the ship's width: a ship twice as wide gets a scale of 2. `lineAlpha`
    // fades the line alone.
    canvas.Draw(spr_Alert, arrival, {.scale = ship.Width() / spr_Alert.width, .tint = kRed, .alpha = 0.75});
    canvas.Line(ship.Position(), arrival, 3, {kRed, lineAlpha});
  }
}

}  // namespace kelvoran
