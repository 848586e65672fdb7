#include <gtest/gtest.h>

#include "../planet/surface.h"
#include "actors/ai/army_calls.h"
#include "app/bestiary.h"
#include "arena.h"
#include "core/hud_base.h"
#include "creatures/army/army_on_planet.h"
#include "creatures/army/mec_soldiers.h"
#include "creatures/army/troopers.h"
#include "creatures/rig/rodideroz.h"
#include "creatures/species/solargon_planet.h"
#include "planet/sites/auto_turret.h"
#include "space/formations/fleets.h"

namespace kelvoran {
namespace {

using enum CreatureKind;

// Longer than a take-off lasts.
constexpr int kTakeOff = 20 * kSecond;

// A planet whose wildlife is harmless, and whose later visitors are the real thing.
class Battlefield : public Surface {
 public:
  explicit Battlefield(const std::function<void(GameState&)>& prepare = {}) : Surface(prepare) {
    TheGame().upper.creatures = &bestiary_;
    Level().spawnProv = 0;
    TheStage().GUI.Get()->playerMode = PersonalMode::Combat;
  }

  void TakeOff() {
    Character().MoveTo(TheStage().LandedShip.Get()->Position());
    Step();
    TheWorld().First<obj_LandedShip>()->StartTakeOff();
    ASSERT_TRUE(StepUntil([] { return InRoom(rm_Space); }, kTakeOff));
  }

 private:
  Bestiary bestiary_;
};

void Land(GameState& state) { state.PositionPlayer = true; }

TEST(Army, ATurretBringsASquadAndFiveLossesABombardmentThatFollowsIntoSpace) {
  Battlefield planet(Land);
  ASSERT_TRUE(planet.StepUntil([] { return Surface::Character().IsInPlay(); }));
  TheWorld().Create<obj_AutoTurret>(kPlanetCentre + Vec2{600, 0}).hp = 0;
  // A few frames past the beaming in of the squad that its loss calls.
  constexpr int kSquadIn = 76;
  planet.Step(kSquadIn);
  EXPECT_EQ(TheWorld().Count<obj_PlanetSupportRobot>(), 3);
  ASSERT_EQ(TheWorld().Count<obj_EliteSoldier>(), 1);
  EXPECT_TRUE(TheWorld().First<obj_EliteSoldier>()->objective == TheStage().MainPlayer);

  for (int losses = 0; losses < 5; ++losses) {
    ASSERT_FALSE(TheState().ArmyBombardment);
    ASSERT_TRUE(planet.StepUntil([] { return TheWorld().Any<obj_PlanetSupportRobot>(); }));
    TheWorld().First<obj_PlanetSupportRobot>()->hp = 0;
    planet.Step();
  }
  EXPECT_TRUE(TheState().ArmyBombardment);
  TheWorld().RemoveAll<obj_PlanetEnemy>();
  // Long enough for the bombardment to have called in whatever it would.
  constexpr int kAWhile = 100;
  planet.Step(kAWhile);
  EXPECT_FALSE(TheWorld().Any<Trooper>() || TheWorld().Any<MecWalker>());

  planet.TakeOff();
  EXPECT_TRUE(planet.StepUntil([] { return TheWorld().Any<obj_SpaceArmy>(); }));
  EXPECT_FALSE(TheState().ArmyOnPlanet || TheState().ArmyBombardment);
}

TEST(Army, ABoltStrikesOnceOnItsThirtiethStep) {
  EmptyRoom room(rm_Planet);
  auto& victim = PlaceTarget(kRing, kEmpireFaction, 600);
  OrbitalBeam beam;
  for (int bolt = 0; bolt < 20; ++bolt) {
    victim.hp = kTargetLife;
    int steps = 0;
    for (; LifeLost(victim) == 0 && steps < 100; ++steps) beam.Advance(kRing, false);
    // One to aim, up to the longest wait, and the fall.
    constexpr int kSoonest = 1 + OrbitalBeam::kFallSteps;
    EXPECT_TRUE(steps >= kSoonest && steps <= kSoonest + OrbitalBeam::kLongestAimedWait) << steps;
    EXPECT_EQ(LifeLost(victim), 75);
  }
}

TEST(Army, ATrooperThatEscapesCallsTheArmyAndATurnedOneDiesAtTheShip) {
  Battlefield planet;
  const Vec2 clearing = kPlanetCentre + Vec2{0, 600};
  obj_PlanetEnemy& soldier = CreateCreature(Soldier, clearing);
  soldier.hp = 10;
  planet.Step();
  EXPECT_FALSE(soldier.beaming);
  soldier.hp = 9.9;
  // It beams out over beamMax frames, and calls the army once it is gone.
  planet.Step(soldier.beamMax - 1);
  EXPECT_FALSE(TheState().ArmyOnPlanet);
  planet.Step();
  ASSERT_TRUE(TheState().ArmyOnPlanet);
  EXPECT_EQ(Surface::Level().spawnProv, 0);

  obj_PlanetEnemy& turned = CreateCreature(PlanetSupportRobot, TheStage().LandedShip.Get()->Position());
  turned.faction = kPlayerFaction;
  turned.solid = false;
  // A frame or two for it to reach the ship and be counted.
  constexpr int kCounted = 2;
  planet.Step(kCounted);
  EXPECT_EQ(TheWorld().First<obj_ArmyOnPlanet>()->deadSoldiers, 1);
}

TEST(Army, TheEmpireFallsWithItsGiant) {
  Battlefield planet;
  TheState().EmpireIsOnPlanet = true;
  SetArmyOnPlanet(true);
  planet.Step();
  EXPECT_FALSE(TheWorld().First<obj_EliteSoldier>()->beaming);
  TheWorld().RemoveAll<obj_GiantRobot>();
  // A few frames past the beaming in of the giant that takes its place.
  constexpr int kGiantIn = 74;
  planet.Step(kGiantIn);
  ASSERT_FALSE(TheState().EmpireDestroyed);
  ASSERT_EQ(TheWorld().Count<obj_GiantRobot>(), 1);

  auto& giant = *TheWorld().First<obj_GiantRobot>();
  EXPECT_FALSE(giant.beaming || giant.invulnerable);
  giant.hp = 0;
  // Long enough for the army to have left.
  constexpr int kGone = 100;
  planet.Step(kGone);
  EXPECT_TRUE(TheState().EmpireDestroyed);
  EXPECT_FALSE(TheState().EmpireIsOnPlanet || TheWorld().Any<obj_GiantRobot>());
}

TEST(Eclipse, RodiderozBeamInAndTheSlainRiseAndThinOutThePlanet) {
  Battlefield planet([](GameState& state) { state.SunTimeToEclipse = 0; });
  TheWorld().RemoveAll<Dummy>();
  ASSERT_TRUE(planet.StepUntil([] { return TheWorld().Any<obj_Rodideroz>(); }));
  EXPECT_TRUE(TheWorld().First<obj_Rodideroz>()->beaming);

  obj_PlanetEnemy& shork = CreateCreature(Shork, kPlanetCentre + Vec2{0, 600});
  shork.hp = 0;
  planet.Step();
  ASSERT_TRUE(shork.haunted);
  shork.hp = 0;
  planet.Step();
  EXPECT_DOUBLE_EQ(Surface::Level().spawnProv, -3.0 / 7 / 10);
}

TEST(Solargon, OneThatHuntsThePlayerFollowsTheShipAtOnce) {
  Battlefield planet(Land);
  ASSERT_TRUE(planet.StepUntil([] { return Surface::Character().IsInPlay(); }));
  obj_PlanetEnemy& solargon = SetOn(Surface::Character(), SolargonPlanet, kPlanetCentre + Vec2{900, 0});
  Surface::Character().MoveTo(TheStage().LandedShip.Get()->Position());
  planet.Step();
  TheWorld().First<obj_LandedShip>()->StartTakeOff();
  EXPECT_TRUE(solargon.As<obj_SolargonPlanet>()->takingOff);
  EXPECT_FALSE(
      planet.StepUntil([] { return InRoom(rm_Planet) && !TheWorld().Any<obj_SolargonPlanet>(); }, kTakeOff));
  EXPECT_TRUE(InRoom(rm_Space));
}

}  // namespace
}  // namespace kelvoran
