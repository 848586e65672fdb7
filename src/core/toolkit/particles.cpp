/*
 * Sets up the shared particle types and sends bursts of them, or of types made on the spot, into
 * the present room's three systems or one that the caller names. Small builders hold what a family
 * of types has in common, and CreateParticles fills in the rest. TheParticles hands out the one
 * shared set by reference, so what ProyectileHit changes in it lasts beyond its own burst.
 * SmokePuff and SparkEffect build a fresh type each time instead.
 */
#include "core/toolkit/particles.h"

#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// The lower depth lies nearer the viewer. A modal panel's -1e8 is lower still than this, so it
// covers even these particles.
constexpr double kDepthAbove = -9999999;
constexpr double kDepthBelow = 100000;
constexpr double kDepthOverBodies = -205;

ParticleType Hack(Sprite sprite, Color first, Color middle, Color last, engine::Drift size, double spin) {
  return {.sprite = sprite,
          .firstColor = first,
          .middleColor = middle,
          .lastColor = last,
          .size = size,
          .orientation = {.step = spin},
          .direction = {0, 360, 0, 10},
          .speed = {0, 0.5, 0, 0.01},
          .alpha = 0.9};
}

ParticleType Dots(Color color) {
  return {.sprite = spr_ParticleDisc, .firstColor = color, .lastColor = kBlack, .size = {0.01, 0.05, -0.003}};
}

// An element's build-up on a body: how it moves is each element's own.
ParticleType Element(Sprite sprite, Color first, Color last, ParticleType motion) {
  // These five override whatever the caller put in motion; its other fields, such as speed and
  // direction, come through untouched.
  motion.sprite = sprite;
  motion.firstColor = first;
  motion.lastColor = last;
  motion.size = {0.1, 0.3, -0.003, 0.05};
  motion.lifeHigh = 48;
  return motion;
}

ParticleType Impact(Sprite sprite) {
  return {.sprite = sprite,
          .firstColor = kWhite,
          .lastColor = kOrange,
          .size = {0.15, 0.45, -0.01},
          .relative = true,
          .speed = {0, 5},
          .lifeLow = 12};
}

// Equal life limits make the particles last the same time. PartrUrivoShieldSpace, for one, grows
// from 0.1 by 0.15 a step over 6 steps, and so ends at about 1.
ParticleType Glow(Sprite sprite, Color first, Color last, engine::Drift size, double life,
                  engine::Drift speed = {3, 5}) {
  return {.sprite = sprite,
          .firstColor = first,
          .lastColor = last,
          .size = size,
          .speed = speed,
          .blend = Blend::Additive,
          .lifeLow = life,
          .lifeHigh = life};
}

}  // namespace

ParticleTypes CreateParticles() {
  // Designated initialisers have to follow the order in which ParticleTypes declares its members,
  // so a new type goes in at the same place in both.
  ParticleTypes types{
      .PartHackGreen = Hack(spr_ParticleDot, kGreen, kDarkGreen, kBlack, {1.4, 2.8, -0.05}, 10),
      .PartHackRed = Hack(spr_ParticleCross, kRed, kRed, kYellow, {0.2, 1, -0.05}, -20),
      .PartGreenDots = Dots(kGreen),
      .PartGoldenDots = Dots(kOrange),
      .PartElecDamage =
          Element(spr_ParticleDot, kYellow, kWhite,
                  {.orientation = {0, 360, 0, 20}, .direction = {0, 360, 0, 20}, .speed = {1, 2}}),
      .PartIceDamage = Element(
          spr_ParticleSnow, kCyan, kWhite,
          {.orientation = {0, 360, 10}, .relative = true, .direction = {0, 360, 5, 3}, .speed = {0.3, 1.5}}),
      .PartFireDamage = Element(spr_ParticleFlame, kOrange, kRed,
                                {.relative = true, .direction = {0, 360, 1}, .speed = {0.3, 1.5}}),
      .PartProyectileImpact = Impact(spr_ParticleLine),
      .PartProyectileImpact2 = Impact(spr_ParticleDot),
      .PartSuit = Glow(spr_ParticleDot, kRed, kRed, {0.5, 0.75, -0.01, 0.05}, 24),
      .PartTeleport = Glow(spr_ParticleDot, kYellow, kOrange, {0.5, 0.5, -0.01, 0.05}, 24),
      .PartrUrivoShield = Glow(spr_ParticleDot, kRed, kOrange, {0.2, 0.2, 0, 0.05}, 4),
      .PartrUrivoShield2 = Glow(spr_ParticleRing, kRed, kOrange, {0, 0, 0.2, 0.05}, 4),
      .PartrUrivoShieldSpace = Glow(spr_ParticleRing, kRed, kOrange, {0.1, 0.1, 0.15}, 6),
      .PartTractor = Glow(spr_ParticleWave, kGreen, kDarkGreen, {0.6, 0.6, -0.08}, 4.8, {15, 15}),
      .PartPropulsion = Glow(spr_ParticleDot, kWhite, kWhite, {0.1, 0.2, -0.02}, 12, {0, 0}),
  };
  // Glow has no argument for this, and the other glows do without it.
  types.PartSuit.relative = true;
  return types;
}

ParticleTypes& TheParticles() { return *TheGame().particles; }

ParticleSystem& PartSystemAbove() { return TheWorld().Particles(kDepthAbove); }

ParticleSystem& PartSystemBelow() { return TheWorld().Particles(kDepthBelow); }

ParticleSystem& PartSystem205() { return TheWorld().Particles(kDepthOverBodies); }

void PartEmitterLine(const ParticleType& type, Vec2 from, Vec2 to) {
  constexpr int kDotsAFrame = 2;
  PartSystemAbove().BurstAlong(type, from, to, kDotsAFrame);
}

void BurstLinesAndSparks(ParticleSystem& system, ParticleType& type, Vec2 at, int lines, int sparks) {
  // A streak lies along its path, however the type is turned otherwise.
  ParticleType streak = type;
  streak.sprite = spr_ParticleLine;
  streak.relative = true;
  system.Burst(streak, at, lines);
  type.sprite = spr_ParticleSpark;
  system.Burst(type, at, sparks);
}

void ProyectileHit(const Instance& shot, const Instance& struck, Vec2 at, int count) {
  if (!shot.IsInPlay() || !struck.IsInPlay()) return;
  // Seen from what was struck, so the sparks fly back: with the shot at 90 degrees, they spread
  // from 60 to 120.
  const double back = struck.DirectionTo(shot);
  for (ParticleType* type : {&TheParticles().PartProyectileImpact, &TheParticles().PartProyectileImpact2}) {
    type->direction = {back - 30, back + 30, 0, 5};
    type->firstColor = type->lastColor = kWhite;
    // Both types send the full count, so the usual 8 gives 16 sparks.
    PartSystem205().Burst(*type, at, count);
  }
}

// Size and shrinking scale alike, so the factor cancels out of the time taken: the largest puff
// needs 0.55 / 0.022 = 25 steps, whether it is drawn small or big.
void SmokePuff(ParticleSystem& system, Vec2 at, Color color, double size) {
  // It thins out by shrinking, and is gone just as its life ends.
  system.Burst({.sprite = spr_ParticleSmoke,
                .firstColor = color,
                .lastColor = color,
                .size = {0.4 * size, 0.55 * size, -0.022 * size},
                .orientation = {0, 360, 3},
                .direction = {0, 360},
                .speed = {0.3 * size, 1.1 * size, -0.02 * size},
                .alpha = 0.35},
               at, 3);
}

// At size 1 the largest spark, 0.6, loses 0.05 a step and is down to nothing after 12, which is
// the life given; the smallest, 0.5, is gone after 10.
void SparkEffect(ParticleSystem& system, Vec2 at, Color color, double size) {
  system.Burst({.sprite = spr_ParticleSpark,
                .firstColor = Mix(color, kWhite, 0.5),
                .lastColor = color,
                .size = {0.5 * size, 0.6 * size, -0.05 * size},
                .orientation = {0, 360},
                .blend = Blend::Additive,
                .lifeLow = 12,
                .lifeHigh = 12},
               at, 1);
}

}  // namespace kelvoran
