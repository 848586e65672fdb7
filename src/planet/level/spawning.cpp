/*
 * Creates a planet's creatures and settles how many come, how strong they are and where they
 * stand. Both pack functions pick one kind, roll a power for the pack and call Breed until that
 * power is spent. Single creatures and the Solargon do without Breed and get neither hunger nor
 * haunting here. Rocks and crystal deposits are looked up in the world, so they must be built
 * before a pack is sent if they are to count.
 */
#include "planet/level/spawning.h"

#include "actors/ai/creep.h"
#include "actors/combat/tiers.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/terrain/obstacles.h"
#include "core/game.h"
#include "engine/runtime/solids.h"
#include "planet/level/creature_factory.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {
namespace {

constexpr double kCrystalGhostChance = 1.0 / 3;
// In radii of the rock.
constexpr double kRockClearance = 1.5;
constexpr double kSlowestMigration = 125;
constexpr double kSolargonApproach = 200;

bool Chance(double chance) { return TheRandom().Real(1) < chance; }

CreatureFactory& TheCreatures() { return *TheGame().upper.creatures; }

// False outside the Training mode.
bool WeakenForTraining(Creep& creature) {
  if (TheState().GameMode != PlayMode::Training) return false;
  creature.DecreaseTier(kTrainingFactor);
  return true;
}

void BeamIn(Creep& creature) {
  creature.beaming = creature.beamIn = true;
  creature.beamTime = 0;
}

Vec2 PointInSquareRound(Vec2 centre) {
  const double x = TheRandom().Real(kSquareSide);
  const double y = TheRandom().Real(kSquareSide);
  return centre + Vec2{x - kSquareSide / 2, y - kSquareSide / 2};
}

Vec2 PointAtDistance(Vec2 centre, double distance) { return centre + Polar(distance, TheRandom().Real(360)); }

const Instance* RockAt(Vec2 point) {
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    // OffTheRocks hops to a full width from the rock's centre, which is beyond this clearance: for
    // a half width of 100, points nearer than 150 are refused and the hop ends at 200.
    if (Distance(point, rock.Position()) < kRockClearance * rock.HalfWidth()) return &rock;
  }
  return nullptr;
}

// Every hop gains ground along the direction, so it ends.
Vec2 OffTheRocks(Vec2 point, double placeDir) {
  while (const Instance* rock = RockAt(point)) point = rock->Position() + Polar(rock->Width(), placeDir);
  return point;
}

double RollPackPower(const Wildlife& wildlife, double budget) {
  if (TheState().GameMode == PlayMode::Assault) budget *= 0.5 + wildlife.assaultTier;
  double spawnPower = 1;
  while (PackGrows(TheRandom().Real(kPackDraw)) && spawnPower < budget) spawnPower += 1;
  return spawnPower;
}

// A creature that misses the crystal roll still gets the Rodideroz roll. There a hauntedProv of 10
// haunts about one in ten, and one of 1 haunts them all.
void Haunt(Creep& creature, double hauntedProv) {
  auto* deposit = TheWorld().Nearest<obj_CrystalConcentration>(creature.Position());
  if (deposit != nullptr && Chance(kCrystalGhostChance)) {
    // Bound afterwards, or it would rise at the deposit.
    creature.SetHaunted(kCrystalFaction, true);
    creature.crystalHaunted = deposit;
  } else if (hauntedProv > 0 && TheRandom().Real(hauntedProv) <= 1) {
    creature.SetHaunted(kRodiderozFaction, true);
  }
}

Creep& Breed(const Wildlife& wildlife, CreatureKind kind, Vec2 at, bool beamIn) {
  Creep& creature = TheCreatures().Create(kind, at);
  // In Training the creature is weakened and the chance of a higher tier is not even drawn.
  if (!WeakenForTraining(creature) && Chance(wildlife.tierIncreaseProv)) creature.IncreaseTier(TierRandom());
  if (kind == CreatureKind::SolargonPlanet) {
    // Drawn once the tier is settled, since the tier is its upper bound.
    creature.hunger = TheRandom().Real(creature.tier);
  } else {
    creature.hunger = 0;
    creature.hungerCount = TheRandom().Real(kMinute);
  }
  Haunt(creature, wildlife.hauntedProv);
  if (beamIn) BeamIn(creature);
  return creature;
}

}  // namespace

void SpawnRandomMobPlanet(const Wildlife& wildlife, Vec2 centre, bool beamIn, double budget) {
  const CreatureKind kind = TheRandom().PickFrom(wildlife.randomMob);
  for (double spawnPower = RollPackPower(wildlife, budget); spawnPower >= 1;) {
    const Vec2 point = PointInSquareRound(centre);
    // Hops go toward the centre, so that avoiding rocks does not drive the pack out of its square.
    // The last creature may overspend: a power of 3 gives two creatures of Power 2.
    spawnPower -= Breed(wildlife, kind, OffTheRocks(point, Direction(point, centre)), beamIn).Power;
  }
}

void SpawnRandomMobPlanetRoaming(const Wildlife& wildlife, Vec2 goal, bool beamIn, double budget) {
  const CreatureKind kind = TheRandom().PickFrom(wildlife.randomMob);
  const Vec2 point = PointAtDistance(goal, kSquareSide * TheRandom().Real(0.8, 1.2));
  const double heading = Direction(point, goal);
  const Vec2 roamingSpeed = Polar(kSlowestMigration * TheRandom().Real(1, 2), heading);
  // Rocks are avoided by backing away from the goal, so the herd does not start any nearer to it.
  const Vec2 start = OffTheRocks(point, heading + 180);

  int spawnDist = 0;
  for (double spawnPower = RollPackPower(wildlife, budget); spawnPower >= 1; ++spawnDist) {
    Creep& creature = Breed(wildlife, kind, start, beamIn);
    creature.roamingMonster = true;
    creature.roamingSpeed = roamingSpeed;
    creature.conduct = Action::Territorial;
    // The first creature stands at the start and the others at growing distances in random
    // directions: at a width of 40, the third is 80 away. Home is set after the move, or it would
    // be the shared start.
    creature.MoveTo(PointAtDistance(start, creature.Width() * spawnDist));
    creature.SetHome(creature.Position());
    spawnPower -= creature.Power;
  }
}

Creep& SpawnMobPlanet(Vec2 near, CreatureKind kind, bool beamIn, double tierIncreaseProv) {
  Creep& unit = TheCreatures().Create(kind, PointInSquareRound(near));
  if (!WeakenForTraining(unit) && kind != CreatureKind::GiantRobot) {
    // A trooper gets two chances of one raise, a Rodideroz only the second, and a GiantRobot none.
    // With 0.1 for each roll that makes 0.19 for the trooper and 0.1 for the Rodideroz.
    const bool raised = kind != CreatureKind::Rodideroz && Chance(tierIncreaseProv);
    if (raised || Chance(tierIncreaseProv + RodiderozTierProv())) unit.IncreaseTier(TierRandom());
  }
  if (beamIn) BeamIn(unit);
  engine::MoveOutOfSolids(TheWorld(), unit, Direction(unit.Position(), near), kSquareSide);
  unit.SetHome(unit.Position());
  return unit;
}

void PlaceSolargon(Vec2 player) {
  WeakenForTraining(
      TheCreatures().Create(CreatureKind::SolargonPlanet, PointAtDistance(player, kSquareSide)));
}

// The two angles are drawn separately, so it may cross the view. In a view 1200 wide it starts 800
// from the player and lands 400 away.
void LandSolargon(Vec2 player) {
  const Vec2 start = PointAtDistance(player, TheView().width / 2 + kSolargonApproach);
  const Vec2 landingPoint = PointAtDistance(player, TheView().width / 3);
  WeakenForTraining(TheCreatures().CreateLandingSolargon(start, landingPoint));
  TheState().SolargonOnPlanet = true;
}

}  // namespace kelvoran
