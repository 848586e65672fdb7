/*
 * Runs one gun as a cycle driven by Advance: wait, aim at a ground point, wait again, let the bolt
 * fall step by step, strike. The ground point stays fixed during the fall, while Seen works out
 * from the player's present position where a height above it appears, for drawing and striking
 * alike.
 */
#include "creatures/army/orbital_beam.h"

#include "actors/bases/alive_parent.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"

namespace kelvoran {
namespace {

// A bolt, 3 long, falls from a height of 40.
constexpr double heightMod = 40.0 / OrbitalBeam::kFallSteps;
constexpr double kBoltLength = 3;
constexpr double kBoltWidth = 10;
// The further from the player, the more it slants.
constexpr double kSlantDist = 1500;

constexpr double kAimRadius = 500;
constexpr double kSearchRadius = 850;
constexpr double kLongestWait = 40;
constexpr double kBlastRadius = 100;

AttackSlot Blast() {
  AttackSlot blast;
  blast.type = AttackType::None;
  blast.dmg = 25;
  blast.fireDmg = TheState().GameMode == PlayMode::Training ? 10 : 50;
  blast.push = blast.stun = 50;
  blast.critical = 0;
  return blast;
}

}  // namespace

void OrbitalBeam::Stagger() { delay = TheRandom().Real(kLongestWait); }

// The delay is used up first, so a fall set by Aim does not begin until the aimed wait is over.
void OrbitalBeam::Advance(Vec2 player, bool stealthMode) {
  if (delay > 0) {
    delay -= 1;
  } else if (fall == 0) {
    Aim(player, stealthMode);
  } else if (--fall == 0) {
    Strike(player);
  }
}

void OrbitalBeam::Aim(Vec2 player, bool stealthMode) {
  if (stealthMode) {
    ground.x = player.x + TheRandom().Real(-kSearchRadius, kSearchRadius);
    ground.y = player.y + TheRandom().Real(-kSearchRadius, kSearchRadius);
    // The point is drawn from a square, and one in its corners lies outside the search circle. It
    // is given up at the cost of a new wait.
    if (Distance(ground, player) > kSearchRadius) {
      Stagger();
      return;
    }
  } else {
    const double bearing = TheRandom().Real(360);
    ground = player + Polar(TheRandom().Real(kAimRadius), bearing);
    delay = TheRandom().Real(kLongestAimedWait);
  }
  fall = kFallSteps;
}

void OrbitalBeam::Strike(Vec2 player) const {
  // The same point that Draw marks, so the blast lands on the marker.
  const Vec2 impact = Seen(kBoltLength, player);
  Explosion(impact, kBlastRadius);
  const AttackSlot blast = Blast();
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (Distance(impact, actor.Position()) < actor.HalfWidth() + kBlastRadius) {
      DoDamage({.position = impact, .faction = kEmpireFaction}, blast, actor, TheHitScene());
    }
  }
}

// The shift outward grows with the square of the height: for ground 300 from the player, a height
// of 40 adds 300 * 1600 / 1500 = 320.
Vec2 OrbitalBeam::Seen(double altitude, Vec2 player) const {
  return ground + (ground - player) * (altitude * altitude / kSlantDist);
}

void OrbitalBeam::Draw(Canvas& canvas, Vec2 player, bool marksTarget) const {
  // A full count means that the bolt is still waiting to fall.
  if (fall == 0 || fall == kFallSteps) return;
  if (marksTarget) canvas.Draw(spr_Alert, Seen(kBoltLength, player), {.tint = kRed, .alpha = 0.7});
  const double height = fall * heightMod;
  canvas.Line(Seen(height, player), Seen(height + kBoltLength, player), kBoltWidth, {kRed, 0.9});
}

}  // namespace kelvoran
