/*
 * Decides what comes to meet the player, and when. RunSpawnDirector draws the pause and runs one
 * DirectorsTurn, which works out the odds from the assault tier, the sun and nearby asteroids,
 * then rolls for Empire, Rodideroz and Solargon in that order. The order matters because rDir
 * passes from one visitor to the next: round a still ship, a later one takes its side from the one
 * before.
 */
#include "space/level/spawn_director.h"

#include <optional>

#include "actors/combat/tiers.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "space/bodies/sun.h"
#include "space/fields/fields.h"
#include "space/formations/convoy.h"
#include "space/formations/fleets.h"
#include "space/formations/squadrons.h"
#include "space/level/surroundings.h"
#include "space/ships/enemy_ship.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

constexpr int kMostFormations = 2;
constexpr double kFormationChance = 0.4;
constexpr double kWarpChance = 0.5;
// In view widths from the ship.
constexpr double kEntryDistance = 0.7;
constexpr double kLoneShipDistance = 0.8;
// A moving ship meets its visitors within this angle of its course.
constexpr double kAheadSpread = 45;

bool Chance(double share) { return TheRandom().Real(1) < share; }
// Certain at 1 or less.
bool OneIn(double divisor) { return TheRandom().Real(divisor) <= 1; }

// Each further level is `rarity` times less likely than the step before.
int RollLevel(int highest, double chance, double rarity) {
  // With highest 3, chance 0.5 and rarity 5, the roll passes level 1 half the time and reaches
  // level 3 once in twenty, 0.5 times 0.1.
  int level = 1;
  for (; level < highest && Chance(chance); ++level) chance /= rarity;
  return level;
}

int RoamingFormations() {
  engine::World& world = TheWorld();
  // Armies and convoys are counted as ship formations too, so they are taken off.
  return world.Count<obj_ShipFormation>() - world.Count<obj_SpaceArmy>() - world.Count<obj_SpaceConvoy>();
}

bool AmongAsteroids() {
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) {
    if (field.streaming) return true;
  }
  return false;
}

class DirectorsTurn {
 public:
  explicit DirectorsTurn(double tier) : assaultTier(tier) {}

  void Run() {
    // These are divisors for OneIn, so less is likelier. At tier 0 the Empire's roll succeeds one
    // time in two, at tier 1 every time.
    double empireProv = 2 - assaultTier;
    double rodiderozProv = 10 - 2 * assaultTier;
    double solargonProv = 8;
    if (const obj_Sun* sun = TheWorld().First<obj_Sun>()) {
      const double distance = Distance(ship, sun->Position());
      // The added 1 keeps 1 / farOut finite at the sun's very centre.
      const double farOut = (distance + 1) / sun->limit;
      if (farOut < 1) {
        // Halfway to the limit, a divisor of 10 becomes 5 in an eclipse and 20 without one.
        rodiderozProv *= sun->eclipse ? farOut : 1 / farOut;
        if (sun->eclipse) empireProv *= 2;
      }
      if (distance < sun->limit) solargonProv /= 2;
    }
    if (AmongAsteroids()) rodiderozProv *= 0.75;

    // Weighed once for both: with one formation about, both may still come and make three.
    if (RoamingFormations() < kMostFormations) {
      if (OneIn(empireProv)) SendEmpire();
      if (OneIn(rodiderozProv)) SendRodideroz();
    }
    if (OneIn(solargonProv)) SendSolargon();
  }

 private:
  // Ahead of a moving ship. Round a still one, the first visitor comes from anywhere and each further one
  // from this far round from the last, which is only weighed when there was a last.
  template <class Turn>
  double ChooseSideTurning(Turn turnFromLast) {
    const obj_Player* player = TheStage().MainPlayer.Get();
    if (!TheStage().OnTitleScreen && player != nullptr && player->speed != 0) {
      rDir = player->direction + TheRandom().Real(-kAheadSpread, kAheadSpread);
    } else {
      // From 30, a turn of 180 gives -150, the same bearing as 210.
      rDir = rDir ? *rDir - turnFromLast() : TheRandom().Real(360);
    }
    return *rDir;
  }
  double ChooseSide(double turnFromLast = 0) {
    return ChooseSideTurning([turnFromLast] { return turnFromLast; });
  }

  Vec2 Beyond(double viewWidths, double side) const {
    return ship + Polar(viewWidths * TheView().width, side);
  }
  // From 0.2 at tier 0 to certainty at tier 1.
  double RaiseChance() const { return 0.2 + 0.8 * assaultTier; }

  double FormationTier(double raiseChance) const {
    if (training) return kTrainingFactor;
    return Chance(raiseChance) ? TierRandom() : 0;
  }

  void SendEmpire() {
    const double side = ChooseSide();
    if (!Chance(kFormationChance)) {
      SendLoneShip(Beyond(kLoneShipDistance, side));
      return;
    }
    const int level = RollLevel(3, 0.5 + 0.5 * assaultTier, 5);
    obj_ShipFormation& formation = SpawnShipFormation(level, Beyond(kEntryDistance, side), side - 180);
    // The radius is known only once the arcs are laid. Moving out by it puts the near edge, not
    // the centre, at the entry distance.
    formation.MoveBy(Polar(formation.radius, side));
    formation.tierIncrease = FormationTier(RaiseChance());
  }

  void SendLoneShip(Vec2 at) const {
    using enum ShipKind;
    const bool noMeteorites = AsteroidFieldAround(at) == nullptr;
    const ShipKind kind = TheRandom().Pick({Trek, Titan, Ghost, Trident, Blade, Shark, Zero});
    // Within an asteroid field no warp is rolled, and the ship is created in place.
    const bool byWarp = noMeteorites && Chance(kWarpChance);
    obj_EnemyShipParent& visitor = byWarp ? WarpShip(at, 0, kind) : CreateShip(at, kind);
    if (training) {
      visitor.DecreaseTier(kTrainingFactor);
    } else if (Chance(RaiseChance())) {
      visitor.IncreaseTier(TierRandom());
    }
  }

  void SendRodideroz() {
    // Level 2 or more comes half the time, level 3 or more one time in eight.
    const int level = RollLevel(6, 0.5, 2);
    const double side = ChooseSide(180);
    obj_ShipFormation& formation = SpawnRodiderozFormation(level, Beyond(kEntryDistance, side), side - 180);
    formation.tierIncrease = FormationTier(RaiseChance() + RodiderozTierProv());
  }

  void SendSolargon() {
    // A quarter turn to either side of the last visitor. The pick is passed as a function, so it
    // is rolled only if there was one.
    const double side = ChooseSideTurning([] { return TheRandom().Pick({90, -90}); });
    auto& solargon = TheWorld().Create<obj_Solargon>(Beyond(kEntryDistance, side));
    if (Chance(0.33 + 0.67 * assaultTier)) solargon.IncreaseTier(TheRandom().Pick({1, 1, 1, 2}));
    solargon.direction = TheRandom().Real(360);
    if (training) solargon.DecreaseTier(kTrainingFactor);
  }

  const double assaultTier;
  const bool training = TheState().GameMode == PlayMode::Training;
  const Vec2 ship = ShipPosition();
  // The side from which this turn's last visitor came.
  std::optional<double> rDir;
};

}  // namespace

double RunSpawnDirector(double assaultTier) {
  // The 1 stands outside the roll, so the timer is set to at least one frame.
  const double pause = 1 + TheRandom().Real(TheStage().OnTitleScreen ? 5 : 10) * kSecond;
  DirectorsTurn(assaultTier).Run();
  return pause;
}

}  // namespace kelvoran
