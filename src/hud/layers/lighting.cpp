/*
 * Adds light masks to the picture for shots, explosions, haunted actors and machine lamps. The
 * masks go through Lamp, directly or by way of Glow, and Lamp scales their alpha by lightAlpha, so
 * they fade out as that nears 0. Bulb's ball goes straight to the canvas instead.
 */
#include "hud/layers/lighting.h"

#include "actors/bases/alive_parent.h"
#include "actors/shots/proyectile.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// Below this a light changes no pixel, and some cover half the screen.
constexpr double kFaintest = 1.0 / 255;

}  // namespace

void Lighting::Lamp(Sprite mask, Vec2 at, SpriteStyle style) const {
  style.alpha *= lightAlpha / 2;
  style.blend = Blend::Additive;
  // A style alpha of 1 at lightAlpha 0.8 is added at 0.4; with lightAlpha below 2/255 the same
  // mask is not drawn.
  if (style.alpha >= kFaintest) canvas.Draw(mask, at, style);
}

void Lighting::Glow(Sprite mask, Vec2 at, SpriteStyle style) const {
  // Halved here and again in Lamp: alpha 1 at lightAlpha 0.8 ends at 0.2.
  style.alpha /= 2;
  Lamp(mask, at, style);
}

void Lighting::Halo(const Instance& body, double size, Color color) const {
  Glow(spr_light_mask_point, body.Position(),
       {.scale = {body.scaleX * size, body.scaleY * size}, .angle = body.angle, .tint = color});
}

void Lighting::Bulb(Vec2 at, Color color, double size) const {
  // Drawn past Lamp, so its strength does not depend on lightAlpha, while that of the glow below
  // does.
  canvas.Draw(spr_ProyectileBall, at, {.scale = size, .tint = color, .blend = Blend::Additive});
  Glow(spr_light_mask_point_small, at, {.scale = 4 * size, .tint = color});
}

void Lighting::SideBulbs(const Instance& body, double spread, double size) const {
  if (!blink) return;
  const Vec2 side = Polar(spread * body.HalfHeight(), body.angle - 90);
  Bulb(body.Position() + side, *blink, size);
  Bulb(body.Position() - side, *blink, size);
}

void Lighting::LightGhosts() const {
  for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (!actor.haunted || !OnView(actor, actor.Width())) continue;
    Glow(spr_light_mask_point, actor.Position(),
         {.scale = {actor.lightScaleX * actor.scaleX * glowScale,
                    actor.lightScaleY * actor.scaleY * glowScale},
          .angle = actor.angle,
          .tint = CrystalColor()});
  }
}

void Lighting::LightExplosions() const {
  for (const auto& blast : TheWorld().All<obj_Explosion>()) {
    if (OnView(blast, 550 * blast.scaleY)) Halo(blast, 4.5, kWhite);
  }
}

void Lighting::LightShots() const {
  for (const auto& shot : TheWorld().All<obj_Proyectile>()) {
    if (shot.IsBeam()) {
      if (!OnView(shot, 1.5 * shot.slot.range)) continue;
      // The mask is turned by 90, so its second scale runs along the beam: a range of 400 gives
      // 0.015 * 400 = 6 before glowScale, and w sets the breadth.
      Lamp(spr_light_mask_3, shot.Position(),
           {.scale = {shot.w * glowScale, 0.015 * shot.slot.range * glowScale},
            .angle = shot.angle + 90,
            .tint = shot.tint});
    } else if (OnView(shot, 100)) {
      // Shots with dispersion get the mask at an even scale; the others have it stretched to
      // double along their angle.
      const double length = shot.slot.dispersion > 0 ? 1 : 2;
      Lamp(spr_light_mask_point_small, shot.Position(),
           {.scale = {length * glowScale, glowScale}, .angle = shot.angle, .tint = shot.tint});
    }
  }
}

}  // namespace kelvoran
