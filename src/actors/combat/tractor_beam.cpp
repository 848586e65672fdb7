/*
 * Keeps a ship's hold on one object and draws it closer frame by frame. TractorBeam keeps the hold
 * stored in tractorO while it lasts, otherwise asks Catch for a new one, and hands the result to
 * Pull.
 */
#include "actors/combat/tractor_beam.h"

#include "actors/bases/alive_parent.h"
#include "actors/pickups/drops.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/particles.h"

namespace kelvoran {
namespace {

// How far beyond its reach a hold lasts, and how near it brings its catch.
constexpr double kSlack = 100;
constexpr double kHoldingDistance = 100;

Instance* Catch(obj_AliveParent& ship, double reach) {
  obj_AliveParent* prey = ship.objective.InPlay();
  if (prey != nullptr && !prey->fixed && !prey->invulnerable && ship.EdgeDistanceTo(*prey) <= reach)
    return prey;

  // Takes the first part that fits, not the nearest. Without an enemyTypePreference any type will
  // do.
  for (auto& part : TheWorld().All<obj_MobPart>()) {
    const bool wanted = !ship.enemyTypePreference || ship.enemyTypePreference == part.type;
    if (wanted && !part.giveDrop && ship.EdgeDistanceTo(part) <= reach) {
      part.DrawTo(ship);
      return &part;
    }
  }
  return nullptr;
}

void Pull(Instance& held, const obj_AliveParent& ship) {
  // Inside this distance the catch is still held, but neither moved nor given ripples.
  if (ship.EdgeDistanceTo(held) <= kHoldingDistance) return;
  const double toShip = held.DirectionTo(ship);
  ParticleType& wave = TheParticles().PartTractor;
  wave.direction = {.low = toShip, .high = toShip, .wiggle = 5};
  PartSystemAbove().Burst(wave, held.Position(), 1);
  held.MoveBy(Polar(ship.tractor, toShip));
}

}  // namespace

void Tractor::TractorBeam(obj_AliveParent& ship) {
  if (ship.IsRemoved()) return;
  Instance* held = tractorO.InPlay();
  // With a reach of 500 a hold lasts up to 600, so a catch hovering at the edge isn't dropped and
  // caught again in turn.
  if (held == nullptr || ship.EdgeDistanceTo(*held) > tractorD + kSlack) held = Catch(ship, tractorD);
  tractorO = held;
  if (held == nullptr) return;

  if (TheStage().MainPlayer == held) DelayPersonalMode();
  Pull(*held, ship);
}

}  // namespace kelvoran
