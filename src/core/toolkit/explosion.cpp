/*
 * Shows a blast: Explosion plays the bang, shows the text if there is one, and creates an
 * obj_Explosion, which it returns so that the caller can still set haunted.
 */
#include "core/toolkit/explosion.h"

#include <string>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// Over the bodies, under their sparks.
constexpr double kExplosionDepth = -200;

}  // namespace

obj_Explosion::obj_Explosion() {
  sprite = spr_Explosion;
  frameSpeed = 0.5;
  depth = kExplosionDepth;
}

void obj_Explosion::OnCreate() { angle = TheRandom().Real(360); }

void obj_Explosion::OnStep() {
  // Set anew every step, which replaces the blend given to Explosion.
  if (haunted) tint = CrystalColor();
}

void obj_Explosion::OnAnimationEnd() { Remove(); }

obj_Explosion& Explosion(Vec2 at, double radius, Color blend, double alpha, std::string_view text) {
  PlayEffect(TheStage().ExplosionSound, kExplosionPriority, at);
  if (!text.empty())
    ShowText(at, std::string(text), kWhite, {.animation = TextAnimation::Tremble, .scale = 1});
  auto& explosion = TheWorld().Create<obj_Explosion>(at);
  // With originX at 100, a radius of 50 gives a scale of 1.
  explosion.SetScale(2 * radius / spr_Explosion.originX);
  explosion.tint = blend;
  explosion.alpha = alpha;
  return explosion;
}

}  // namespace kelvoran
