/*
 * Paints the lights of space through the Lighting that is handed in, reading the bodies straight
 * from the world at each call and keeping nothing in between. DrawSpaceLights is the way in: the
 * helpers above it light the ships, wormholes and solargons, while ghosts, explosions and shots
 * are left to Lighting's own methods. Enemy ships, wormholes, solargons and satellites are tested
 * against the view first; obj_Ship is not.
 */
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "hud/layers/lighting.h"
#include "space/bodies/satellite.h"
#include "space/bodies/wormhole.h"
#include "space/player/ship.h"
#include "space/ships/enemy_ship.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

engine::Scale HullLight(const obj_AliveParent& ship, double size) {
  return {ship.lightScaleX * ship.scaleX * size, ship.lightScaleY * ship.scaleX * size};
}

// The glow lies behind the centre against the direction of travel, not against the way the hull
// points: with a HalfWidth of 40 it sits 20 back. A ship that has not moved since its previous
// position gets none.
void LightEngine(const Lighting& light, const obj_AliveParent& ship, double alpha) {
  if (ship.Position() == ship.previous) return;
  light.Lamp(spr_light_mask_3, ship.Position() - Polar(ship.HalfWidth() / 2, ship.direction),
             {.scale = HullLight(ship, 0.5), .angle = ship.direction - 90, .tint = kCyan, .alpha = alpha});
}

void LightShips(const Lighting& light) {
  for (const auto& ship : TheWorld().All<obj_Ship>()) {
    // Stealth puts out the hull light only. The engine below still glows, but with the ship's own
    // alpha, so it fades along with the ship.
    if (!ship.stealthMode) {
      light.Lamp(spr_light_mask_1, ship.Position(), {.scale = HullLight(ship, 4), .angle = ship.angle + 90});
    }
    LightEngine(light, ship, ship.alpha);
    light.SideBulbs(ship, 0.7, ship.PartsScale() / 2);
  }
  for (const auto& ship : TheWorld().All<obj_EnemyShipParent>()) {
    const bool runsDark = ship.faction == kRodiderozFaction || ship.stealthMode || ship.haunted;
    // Unlike obj_Ship, an enemy that runs dark loses its engine glow too. The margin of one and a
    // half widths is for light that spills into view from a hull still outside it.
    if (runsDark || !OnView(ship, 1.5 * ship.Width())) continue;
    light.Lamp(spr_light_mask_spot, ship.Position(), {.scale = HullLight(ship, 3), .angle = ship.angle});
    LightEngine(light, ship, 1);
  }
}

void LightWormholes(const Lighting& light) {
  for (const auto& wormhole : TheWorld().All<obj_WormHole>()) {
    if (OnView(wormhole, wormhole.Width()))
      light.Halo(wormhole, 7 * light.glowScale, wormhole.inverted ? kOrange : kCyan);
  }
}

// One glow at the head and one at the tail.
void LightSolargons(const Lighting& light) {
  for (const auto& solargon : TheWorld().All<obj_Solargon>()) {
    if (solargon.haunted || !OnView(solargon, solargon.Width())) continue;
    // The offset counts in half widths along the body's angle, and a negative one lies behind the
    // centre: with a HalfWidth of 100 the two glows fall 20 ahead and 80 behind.
    const auto glow = [&](double ahead, double size) {
      light.Glow(spr_light_mask_point_small,
                 solargon.Position() + Polar(ahead * solargon.HalfWidth(), solargon.angle),
                 {.scale = solargon.scale * size * light.glowScale,
                  .angle = solargon.angle,
                  .tint = solargon.eclipse ? kCyan : kOrange});
    };
    glow(0.2, 3);
    glow(-0.8, 2);
  }
}

}  // namespace

void DrawSpaceLights(const Lighting& light) {
  LightShips(light);
  light.LightGhosts();
  light.LightExplosions();
  LightWormholes(light);
  light.LightShots();
  LightSolargons(light);
  for (const auto& satellite : TheWorld().All<obj_Satellite>()) {
    if (OnView(satellite)) light.SideBulbs(satellite, 0.9);
  }
}

}  // namespace kelvoran
