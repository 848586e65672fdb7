/*
 * Gives rocks, wall blocks and debris chips their sprites, and draws rocks and the shadows of
 * chips. A rock takes its size and angle from the given look, while walls and chips roll their
 * random part in OnCreate.
 */
#include "actors/terrain/obstacles.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

// Just under the bodies, so that a flyer or a jumper passes over it.
constexpr double kRockDepth = 10;
constexpr double kDebrisShadowDirection = 225;
constexpr double kDebrisShadowFaintness = 0.7;

}  // namespace

obj_CircularObstacle::obj_CircularObstacle(const SceneryLook& look) {
  SetSprite(*this, look.sprite, look.width);
  angle = look.angle;
  depth = kRockDepth;
  solid = true;
}

void obj_CircularObstacle::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (isOnView) DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), Style());
}

obj_PlanetWall::obj_PlanetWall() { sprite = spr_PlanetWall; }

void obj_PlanetWall::OnCreate() { frame = TheRandom().Whole(0, 9) == 0 ? 1 : 0; }

obj_PlanetDecal::obj_PlanetDecal() { sprite = spr_PlanetDecal; }

void obj_PlanetDecal::OnCreate() {
  obj_DecalParent::OnCreate();
  // Set after the parent's OnCreate, so that this delay of 2 to 5 seconds is the one that counts.
  timer[kFadeTimer].Set(2 * kSecond + TheRandom().Real(3 * kSecond));
}

void obj_PlanetDecal::DrawShadow(Canvas& canvas) const {
  if (!shadow) return;
  SpriteStyle style = Style();
  style.tint = kBlack;
  // A chip of alpha 1 casts a shadow of 0.3.
  style.alpha -= kDebrisShadowFaintness;
  // At speed 6 and the default `dist` the shadow lies 12 units off; at rest it lies right under
  // the chip.
  canvas.Draw(sprite, Position() + Polar(dist * speed, kDebrisShadowDirection), style);
}

}  // namespace kelvoran
