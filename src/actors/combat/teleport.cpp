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

constexpr double kFramesBetweenBlinks = 5 * kSecond;

}  // namespace

void TeleportBurst(Vec2 at, const engine::Drift& direction, const engine::Drift& speed) {
  ParticleType& type = TheParticles().PartTeleport;
  type.direction = direction;
  type.speed = speed;
  const int lines = TheRandom().Whole(4, 5);
  const int sparks = TheRandom().Whole(4, 5);
  BurstLinesAndSparks(PartSystemAbove(), type, at, lines, sparks);
}

void Blink(obj_AliveParent& creature) {
  const double outward = creature.Width() / kSecond;
  const double swirl = TheRandom().Real(-10, 10);
  TeleportBurst(creature.Position(), {0, 360, swirl}, {outward, outward});

  creature.angle = TheRandom().Real(360);
  creature.MoveBy(Polar(creature.spd * kSecond, creature.angle));
  MoveOutOfSolids(TheWorld(), creature, creature.angle, kMaxUnstickDistance);

  const double behind = creature.direction + 180;
  const double curl = TheRandom().Real(-1, 1);
  TeleportBurst(creature.Position(), {behind, behind, curl}, {creature.spd / 2, creature.spd * 2});
  PlayEffect(snd_Teleport, kTopPriority, creature.Position());
}

void Teleporter::PlanetTeleport(obj_AliveParent& creature) {
  const bool hurt = std::ranges::any_of(creature.damageReceived, [](double amount) { return amount > 1; });
  if (hurt) {
    BlinkRegularly(creature);
  } else {
    teleportCount -= 1;
  }
}

void Teleporter::BlinkRegularly(obj_AliveParent& creature) {
  if (teleportCount <= 0) {
    teleportCount = kFramesBetweenBlinks;
    Blink(creature);
  }
  teleportCount -= 1;
}

}  // namespace kelvoran
