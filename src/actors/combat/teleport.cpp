/*
 * Jumps a body from one spot to another, with a burst of particles at each end. Vanish has to run
 * before the move, and Reappear makes the move itself, so each burst shows where it belongs.
 * Teleporter decides when a creature may jump, by a countdown that both of its per-frame methods
 * lower.
 */
#include "actors/combat/teleport.h"

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "actors/combat/collisions.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/sounds.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr int kFewestSparks = 4;
constexpr int kMostCreatureSparks = 6;

}  // namespace

void TeleportBurst(Vec2 at, const engine::Drift& direction, const engine::Drift& speed, int most) {
  // This type is shared, so every burst sets direction and speed afresh.
  ParticleType& type = TheParticles().PartTeleport;
  type.direction = direction;
  type.speed = speed;
  const int lines = TheRandom().Whole(kFewestSparks, most);
  const int sparks = TheRandom().Whole(kFewestSparks, most);
  BurstLinesAndSparks(PartSystemAbove(), type, at, lines, sparks);
}

namespace {

void Vanish(obj_AliveParent& body, int mostSparks) {
  const double outward = body.Width() / kSecond;
  const double swirl = TheRandom().Real(-10, 10);
  TeleportBurst(body.Position(), {0, 360, swirl}, {outward, outward}, mostSparks);
}

void Reappear(obj_AliveParent& body, double heading, int mostSparks) {
  body.MoveBy(Polar(body.spd * kSecond, heading));
  // In space a jump may end anywhere; elsewhere the body is pushed on along its heading until it
  // is clear, within kMaxUnstickDistance.
  if (!InRoom(rm_Space)) MoveOutOfSolids(TheWorld(), body, heading, kMaxUnstickDistance);

  const double behind = body.direction + 180;
  const double curl = TheRandom().Real(-1, 1);
  TeleportBurst(body.Position(), {behind, behind, curl}, {body.spd / 2, body.spd * 2}, mostSparks);
  PlayEffect(snd_Teleport, kTopPriority, body.Position());
}

}  // namespace

void BlinkAlong(obj_AliveParent& body, double heading, int mostSparks) {
  Vanish(body, mostSparks);
  Reappear(body, heading, mostSparks);
}

// The new facing is drawn once the sparks have left the old place.
void Blink(obj_AliveParent& creature) {
  Vanish(creature, kMostCreatureSparks);
  creature.angle = TheRandom().Real(360);
  Reappear(creature, creature.angle, kMostCreatureSparks);
}

void Teleporter::PlanetTeleport(obj_AliveParent& creature) {
  // One single amount has to exceed 1; two amounts of exactly 1 don't count.
  const bool hurt = std::ranges::any_of(creature.damageReceived, [](double amount) { return amount > 1; });
  if (hurt) {
    BlinkRegularly(creature);
  } else {
    teleportCount -= 1;
  }
}

void Teleporter::BlinkRegularly(obj_AliveParent& creature) {
  // The count also falls in the frame of the blink, so blinks are exactly kFramesBetweenBlinks
  // calls apart.
  if (teleportCount <= 0) {
    teleportCount = kFramesBetweenBlinks;
    Blink(creature);
  }
  teleportCount -= 1;
}

}  // namespace kelvoran
