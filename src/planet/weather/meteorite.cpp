/*
 * Runs one rock through a cycle of waiting, falling and bursting. Step counts down either the wait
 * or the height; the rock's place over the ground, its scale and its opacity are all derived from
 * that height, so the drawing methods change no state. A burst hurts living actors within reach
 * and may drop crystals. Afterwards chance decides between another wait and a new launch near the
 * view's current centre.
 */
#include "planet/weather/meteorite.h"

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "actors/combat/tiers.h"
#include "actors/pickups/drops.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"
#include "planet/weather/precipitation.h"

namespace kelvoran {
namespace {

// It divides the sky's height, so a fall ends on exactly 0.
constexpr double meteoriteHeightMod = 1.25;
// How far it travels, and its shadow lies off, for each unit of height.
constexpr double mSpeed = 15;
constexpr double kShadowPerHeight = 5;
constexpr double kFadeInHeight = kSkyHeight / 10;
constexpr double kScatter = 750;
constexpr double kMostSpin = 5;
constexpr double kWaitChance = 0.5;
constexpr double kCrystalChance = 0.2;
// Of a rock of size 1.
constexpr double kRadius = 115;

AttackSlot BlastOf(double size) {
  AttackSlot blast;
  blast.dmg = blast.fireDmg = 100 * size * (TheState().GameMode == PlayMode::Training ? kTrainingFactor : 1);
  blast.stun = 100;
  blast.push = 50 * size;
  return blast;
}

}  // namespace

Meteorite::Meteorite(Vec2 centre) {
  if (TheRandom().Real(1) < kWaitChance) {
    mDelay = TheRandom().Real(40);
  } else {
    Launch(centre, 0);
  }
}

void Meteorite::Step() {
  if (mDelay > 0) {
    mDelay -= 1;
    return;
  }
  mHeight -= meteoriteHeightMod;
  mAngle += mRotation;
  // 60 / 1.25 makes 48 steps, and only the last lands on exactly 0, so a fall bursts once. A rock
  // that starts out waiting has a height of -1 and passes this by.
  if (mHeight == 0) Impact();
  if (mHeight >= 0) return;

  // The height stays below 0 through a wait, so when one ends the rock comes here again and may
  // draw another.
  if (TheRandom().Real(1) < kWaitChance) {
    mDelay = TheRandom().Real(2 * kSecond);
  } else {
    Launch(TheView().Centre(), -kMostSpin);
  }
}

bool Meteorite::IsInSight() const {
  return mHeight >= 0 &&
         TheView().Bounds().Grown(kRadius * DrawnScale()).Surrounds(SeenFromAbove(Below(), mHeight));
}

void Meteorite::DrawAlert(Canvas& canvas) const {
  canvas.Draw(spr_Alert, mDest, {.scale = 0.5 + mSize, .tint = kRed, .alpha = 0.6});
}

void Meteorite::DrawShadow(Canvas& canvas) const {
  const double mShadowScale = DrawnScale() * (1 + 2 * mHeight / kSkyHeight);
  canvas.Draw(spr_Asteroid, Below() + Polar(kShadowPerHeight * mHeight, TheStage().ShadowDir),
              {.frame = mImageIndex,
               .scale = mShadowScale,
               .angle = mAngle,
               .tint = kBlack,
               .alpha = 0.3 * Opacity()});
}

void Meteorite::DrawRock(Canvas& canvas) const {
  canvas.Draw(spr_Asteroid, SeenFromAbove(Below(), mHeight),
              {.frame = mImageIndex, .scale = DrawnScale(), .angle = mAngle, .alpha = Opacity()});
}

void Meteorite::Launch(Vec2 centre, double leastRotation) {
  Random& random = TheRandom();
  mHeight = kSkyHeight;
  mSize = random.Real(0.1, 0.5);
  mAngle = random.Real(360);
  mRotation = random.Real(leastRotation, kMostSpin);
  mDest.x = centre.x + random.Real(-kScatter, kScatter);
  mDest.y = centre.y + random.Real(-kScatter, kScatter);
  mDirection = random.Real(360);
  mImageIndex = random.Whole(0, spr_Asteroid.frames - 1);
}

void Meteorite::Impact() const {
  const double radius = kRadius * mSize;
  Explosion(mDest, radius);
  if (TheRandom().Real(1) < kCrystalChance) {
    for (int left = TheRandom().Whole(10 * mSize); left > 0; --left) {
      Drop(DropKind::Crystal, Round(TheRandom().Real(5, 10)), mDest);
    }
  }
  const AttackSlot blast = BlastOf(mSize);
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // Measured to the actor's edge: a rock of size 0.4 has a radius of 46, so an actor with a half
    // width of 20 is hit up to 66 away.
    if (Distance(mDest, actor.Position()) > radius + actor.HalfWidth()) continue;
    DoDamage({.position = mDest, .faction = kAsteroidFaction}, blast, actor, TheHitScene());
  }
}

// A fall starts 15 * 60 = 900 from the destination and closes in to 0 with the height.
Vec2 Meteorite::Below() const { return mDest + Polar(mSpeed * mHeight, mDirection); }

// From 2.5 times its size at the top down to half of it at the impact.
double Meteorite::DrawnScale() const { return mSize * (0.5 + 2 * mHeight / kSkyHeight); }

// Invisible at height 60 and solid from 54 down.
double Meteorite::Opacity() const { return std::min((kSkyHeight - mHeight) / kFadeInHeight, 1.0); }

}  // namespace kelvoran
