#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/particles.h"

namespace kelvoran {

using engine::ParticleSystem;
using engine::ParticleType;

// The game's particle types. They are shared: whoever re-aims or recolours one before a burst leaves it so
// for the next user.
struct ParticleTypes {
  ParticleType PartHackGreen;
  ParticleType PartHackRed;
  ParticleType PartGreenDots;
  ParticleType PartGoldenDots;
  ParticleType PartElecDamage;
  ParticleType PartIceDamage;
  ParticleType PartFireDamage;
  ParticleType PartProyectileImpact;
  ParticleType PartProyectileImpact2;
  ParticleType PartSuit;
  ParticleType PartTeleport;
  ParticleType PartrUrivoShield;
  ParticleType PartrUrivoShield2;
  ParticleType PartrUrivoShieldSpace;
  ParticleType PartTractor;
  ParticleType PartPropulsion;
};

// The types as a game starts with them.
ParticleTypes CreateParticles();
ParticleTypes& TheParticles();

// The present room's systems: over everything, under everything, and just over the bodies.
//
//   PartSystem205().Burst(TheParticles().PartFireDamage, Position(), 1);
ParticleSystem& PartSystemAbove();
ParticleSystem& PartSystemBelow();
ParticleSystem& PartSystem205();

// One frame of a stream of dots along a line, over everything.
void PartEmitterLine(const ParticleType& type, Vec2 from, Vec2 to);
// Blinks and exhausts: the type as streaks and then as sparks, which is the shape that it keeps.
void BurstLinesAndSparks(ParticleSystem& system, ParticleType& type, Vec2 at, int lines, int sparks);
// White sparks that fly back toward the shot. Nothing, unless both are in play.
void ProyectileHit(const Instance& shot, const Instance& struck, Vec2 at, int count = 8);

// Ready-made effects, which leave the shared types alone. Size 1 is a small one.
void SmokePuff(ParticleSystem& system, Vec2 at, Color color, double size = 1);
void SparkEffect(ParticleSystem& system, Vec2 at, Color color, double size = 1);

}  // namespace kelvoran
