/*
 * Adds creatures of a single kind to a pack until their summed Power reaches five times its
 * danger. The work is done once, and each member is scattered around the pack's centre and linked
 * with the pack in both directions.
 */
#include "creatures/species/planet_enemy_group.h"

#include "actors/combat/collisions.h"
#include "core/game.h"
#include "creatures/make_creature.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kPowerPerDanger = 5;
constexpr double kSpread = 300;

CreatureKind PickKind(Biome planet) {
  using enum CreatureKind;
  switch (planet) {
    case Biome::Ice:
      return TheRandom().Pick(
          {Clopant, Soldier, Shork, Icety, Gorilax, Frock, Dumart, Aquark, Treeman, Voldo});
    case Biome::Jungle:
      return TheRandom().Pick(
          {Clopant, Soldier, Scheegle, Monskito, Shork, Gorilax, Frock, Aquark, Treeman, Voldo});
    case Biome::Volcanic:
      return TheRandom().Pick({Clopant, Soldier, Voldo, Boxaur, Monskito, Icety, Turbox, Crabma, Frock,
                               Rockster, Voldo, Bluerry});
    default:
      return TheRandom().Pick(
          {Clopant, Boxaur, Scheegle, Soldier, Turbox, Crabma, Frock, Dumart, Rockster, Voldo, Bluerry});
  }
}

}  // namespace

void obj_PlanetEnemyGroup::OnStep() {
  if (set) return;
  set = true;
  // With a danger of 2 the target is 10: animals of tier 3 bring the sum to 3, 6, 9 and 12, so
  // four are made. Each member has to bring some Power, or the filling would not end.
  if (!mobType && planet) mobType = PickKind(*planet);
  while (mobType && Power < kPowerPerDanger * danger) AddMember();
}

void obj_PlanetEnemyGroup::AddMember() {
  const double distance = TheRandom().Real(kSpread);
  const double bearing = TheRandom().Real(360);
  obj_PlanetEnemy& member = CreateCreature(*mobType, Position() + Polar(distance, bearing));
  member.group = this;
  Power += member.Power;
  mob.emplace_back(&member);
  // A member that lands in a solid is pushed back toward the pack's centre.
  MoveOutOfSolids(TheWorld(), member, bearing + 180, kMaxUnstickDistance);
}

}  // namespace kelvoran
