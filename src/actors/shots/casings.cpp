/*
 * Moves, spins and fades the litter that guns leave. Plain litter has friction from the start, and
 * its timer begins the fade once it is slow enough. Both casings go through Eject, which takes
 * that friction and timer away. The planet casing restores them when its hop is over, while the
 * space casing fades by its own count from the first step.
 */
#include "actors/shots/casings.h"

#include "actors/shots/depths.h"
#include "actors/shots/throwables.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

constexpr double kGroundFriction = 0.2;
constexpr double kRestingSpeed = 0.1;
constexpr double kRestingHeight = 0.2;
constexpr double kFadeInterval = 3;
constexpr double kFadeStep = 0.05;

constexpr double kHopGrowth = 0.01;
constexpr double kHopLift = 0.03;
constexpr double kSpaceCasingLife = 2 * kSecond;

}  // namespace

obj_DecalParent::obj_DecalParent() {
  depth = kLitterDepth;
  friction = kGroundFriction;
}

void obj_DecalParent::OnCreate() {
  turn = TheRandom().Pick({6, 4, 2, -2, -4, -6});
  timer[kFadeTimer].Set(5 * kSecond + TheRandom().Real(3 * kSecond));
}

void obj_DecalParent::OnTimer(int /*index*/) {
  // Set again before the speed check, so that litter still moving is looked at later. Once it is
  // slow, a full alpha takes 20 passes to fade.
  timer[kFadeTimer].Set(kFadeInterval);
  if (speed >= kRestingSpeed) return;
  alpha -= kFadeStep;
  if (alpha <= kTolerance) Remove();
}

void obj_DecalParent::OnDraw(Canvas& canvas) {
  angle += turn * speed;
  DrawShadow(canvas);
  DrawSelf(canvas);
}

void obj_DecalParent::DrawShadow(Canvas& canvas) const {
  if (!InRoom(rm_Space)) DrawSilhouette(canvas, sprite, Position() + ShadowOffset(height), Style());
}

// A casing starts as any litter does, then flies off the breech and waits to land before it fades.
void obj_DecalParent::Eject() {
  // Named in full, because a virtual call would come back through the casing's OnCreate to Eject
  // without end.
  obj_DecalParent::OnCreate();
  timer[kFadeTimer].Stop();
  depth = kShotDepth;
  friction = 0;
  speed = 2 + TheRandom().Real(2);
  turn = TheRandom().Pick({10, 8, 6, 4, -4, -6, -8, -10});
}

obj_PlanetCasing::obj_PlanetCasing() { sprite = spr_PlanetCasing; }

void obj_PlanetCasing::OnCreate() { Eject(); }

void obj_PlanetCasing::OnStep() {
  if (distLeft > 0) {
    distLeft -= speed;
    SetScale(ArcScale(dist, distLeft, kHopGrowth));
    height = kRestingHeight + kHopLift * distLeft;
  } else if (!onFloor) {
    onFloor = true;
    height = kRestingHeight;
    depth = kLitterDepth;
    SetScale(1);
    friction = kGroundFriction;
    // The time friction needs to stop it: a speed of 3 over 0.2 gives 15.
    timer[kFadeTimer].Set(speed / friction);
  }
}

obj_SpaceCasing::obj_SpaceCasing() { sprite = spr_SpaceCasing; }

void obj_SpaceCasing::OnCreate() { Eject(); }

void obj_SpaceCasing::OnStep() {
  alpha -= 1 / kSpaceCasingLife;
  if (alpha <= kTolerance) Remove();
}

}  // namespace kelvoran
