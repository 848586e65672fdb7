/*
 * Checks how a ship foresees collisions and how each steering mode moves it and uses its guns.
 * TestShip runs the mode chosen by the test in every step, after the base class's own step. The
 * fixture places one at the origin with speed 10 and turning rate 5, and Attack gives it a target
 * and a mode. Step counts and positions are worked out from those two numbers and the radii.
 * PredictCollision is also compared with a plain search over all actors.
 */
#include "actors/ai/steered_ship.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/ai/targeting.h"
#include "actors/bases/hunting_party.h"
#include "core/toolkit/explosion.h"
#include "engine/random.h"
#include "range_target.h"

namespace kelvoran {
namespace {

struct Moon : GameObject {};

struct TestShip : SteeredShip {
  void OnStep() override {
    SteeredShip::OnStep();
    ShipTrayec(mode);
    // Keeps the ship facing where it flies.
    angle = direction;
  }
  // Lets a Moon serve as the planet that a fleeing ship makes for.
  Instance* NearestPlanet() const override { return NearestInstance<Moon>(*this, Position()); }

  Trayec mode = Trayec::Random;
};

// A ship at the origin, heading east.
class Steering : public testing::Test {
 protected:
  Steering() {
    ship.spd = 10;
    ship.rotation = 5;
  }

  // Too big and strong to be swerved round.
  obj_AliveParent& Attack(Trayec mode, Vec2 at) {
    auto& target = PlaceTarget(at, kPlayerFaction, 30);
    // Both bodies have 1000 life, so 1 of armor is enough to make the target the stronger.
    target.armor = 1;
    ship.objective = &target;
    ship.mode = mode;
    return target;
  }

  EmptyRoom room{rm_Space};
  TestShip& ship = PlaceTarget<TestShip>({0, 0}, kEmpireFaction);
};

// The rims may be 58 apart and the radii add 50, so the limit between centres is 108: 107 is seen
// and 109 is not. At (-5, 60) the body is near but just behind, and at (5, 60) just ahead. Armor
// of 1 makes it stronger as well as heavier, so the ship no longer avoids it.
TEST_F(Steering, SeesAheadByItsSpeedAndRamsOnlyTheHeavierAndStronger) {
  ship.speed = 10;
  // (10 x 24 + 20) / 5 + 30 / 5 between the rims.
  auto& other = PlaceTarget({107, 0}, kEmpireFaction, 30);
  EXPECT_EQ(ship.PredictCollision(false), &other);
  EXPECT_EQ(ship.PredictCollision(true), nullptr);
  other.MoveTo({109, 0});
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
  other.MoveTo({-5, 60});
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
  other.MoveTo({5, 60});
  EXPECT_EQ(ship.PredictCollision(false), &other);
  other.armor = 1;
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
}

// Must be avoided however heavy or strong it is.
struct Rock : obj_AliveParent {
  bool IsAsteroid() const override { return true; }
};

// Every actor, in creation order: the first one ahead within the danger distance that the ship would rather
// not meet.
const obj_AliveParent* FirstInPathOfAll(const SteeredShip& ship, bool otherFactionsOnly) {
  const auto strength = [](const obj_AliveParent& actor) { return actor.hp + actor.armor + actor.shield; };
  // The slower the turn, the more size counts: 1.2 times at a rotation of 5, but 6 times at 0.2.
  const double sizeWeight = 1 + 1 / ship.rotation;
  const double lookAhead =
      std::max(0.0, ship.speed) * kSecond / ship.rotation + ship.HalfWidth() * sizeWeight;
  for (auto& other : TheWorld().All<obj_AliveParent>()) {
    const Vec2 offset = other.Position() - ship.Position();
    const double dangerDist = lookAhead + other.HalfWidth() * sizeWeight;
    // Anything level with the ship or behind it is left out. That also drops the ship itself,
    // whose offset is zero.
    if (Dot(offset, offset) >= dangerDist * dangerDist || Dot(offset, Polar(1, ship.direction)) <= 0)
      continue;
    if ((otherFactionsOnly && other.faction == ship.faction) || other.stealthed[ship.faction]) continue;
    // Only a body both heavier and stronger is not worth avoiding; a tie in either still counts as
    // a danger. The walk returns the oldest match, not the nearest, and PredictCollision must pick
    // the same one.
    if (other.IsAsteroid() || other.mass <= ship.mass || strength(other) <= strength(ship)) return &other;
  }
  return nullptr;
}

// Slow turners count the others' sizes several times over, and flat bodies reach little across.
TEST_F(Steering, TheForecastMeetsWhatTheWalkOverEveryActorWouldInACrowd) {
  for (const double seed : {2.0, 9.0, 64.0, 2024.0}) {
    SCOPED_TRACE(seed);
    Random random(seed);
    for (int i = 0; i < 200; ++i) {
      const Vec2 at{random.Real(-2500, 2500), random.Real(-2500, 2500)};
      const Faction faction = random.Pick({kEmpireFaction, kPlayerFaction, kRodiderozFaction});
      auto& body = random.Whole(0, 5) == 0 ? PlaceTarget<Rock>(at, faction, random.Pick({20.0, 115.0, 300.0}))
                                           : PlaceTarget(at, faction, random.Pick({3.0, 20.0, 60.0, 200.0}));
      body.scaleY *= random.Pick({1.0, 0.5, 0.05});
      body.mass = random.Pick({0.5, 1.0, 4.0});
      body.armor = random.Pick({0.0, 2000.0});
      body.stealthed[kEmpireFaction] = random.Whole(0, 9) == 0;
      if (random.Whole(0, 9) == 0) body.SetActive(false);
    }
    for (int question = 0; question < 300; ++question) {
      ship.MoveTo({random.Real(-2600, 2600), random.Real(-2600, 2600)});
      ship.direction = random.Real(360);
      ship.speed = random.Real(-5, 30);
      ship.rotation = random.Pick({0.2, 0.7, 2.5, 5.0, 12.0});
      ship.SetScale(random.Real(0.2, 3));
      const bool otherFactionsOnly = random.Whole(0, 1) == 1;
      ASSERT_EQ(ship.PredictCollision(otherFactionsOnly), FirstInPathOfAll(ship, otherFactionsOnly))
          << "question " << question;
      for (auto& body : TheWorld().All<obj_AliveParent>()) {
        // The ship is placed afresh for each question, so only the crowd drifts.
        if (&body != &ship) body.MoveBy({random.Real(-40, 40), random.Real(-40, 40)});
      }
    }
    // The ship stays, as the fixture's reference to it is needed for the next seed. The step
    // afterwards lets the removals take effect before a new crowd is placed.
    for (auto& body : TheWorld().All<obj_AliveParent>()) {
      if (&body != &ship) body.Remove();
    }
    room.Step();
  }
}

TEST_F(Steering, AGunshipStopsInReachAndBacksOffWhenCrowded) {
  ship.slot[1].range = 300;
  auto& target = Attack(Trayec::Shoot, {600, 0});
  // Still on its way, and then in reach and stopped.
  constexpr int kOnItsWay = 28;
  constexpr int kStopped = 10;
  room.Step(kOnItsWay);
  EXPECT_FALSE(ship.slot[1].attack);
  room.Step(kStopped);
  // From 280 the target's near rim at 570 is 290 away, inside the 300 of slot 1; from 270 it was
  // exactly 300, which did not stop the ship.
  EXPECT_EQ(ship.x, 280);
  EXPECT_TRUE(ship.slot[1].attack);
  EXPECT_FALSE(ship.slot[0].attack);

  // Puts the target almost on top of the ship, which then gives way by one step of 10.
  target.x = 304;
  room.Step();
  EXPECT_EQ(ship.x, 270);
}

TEST_F(Steering, AChargerComesRoundBeforeItFires) {
  ship.slot[0].range = 1000;
  Attack(Trayec::Charge, {0, -500});
  // Turning, and then come round.
  constexpr int kTurning = 2;
  constexpr int kComeRound = 10;
  room.Step(kTurning);
  // Two turns of 5. The target bears about 90, yet twelve turns reach 60 at most, so firing starts
  // before the ship points straight at it.
  EXPECT_EQ(ship.direction, 10);
  EXPECT_FALSE(ship.slot[0].attack);
  room.Step(kComeRound);
  EXPECT_TRUE(ship.slot[0].attack);
  EXPECT_EQ(ship.speed, 10);
}

TEST_F(Steering, AKamikazeGoesOffAtHalfItsBlastRadius) {
  ship.aoeRadius = 200;
  Attack(Trayec::Kamikaze, {305, 0});
  // Long enough to have closed to half the radius.
  constexpr int kClosed = 18;
  room.Step(kClosed);
  ASSERT_EQ(TheWorld().Count<TestShip>(), 1);
  // At 180 the target's near rim at 275 is 95 away, under half of 200; a step earlier it was 105.
  // Steering is called directly so that the removed ship can still be examined.
  ship.ShipTrayec(Trayec::Kamikaze);
  EXPECT_TRUE(ship.IsRemoved());
  EXPECT_FALSE(ship.drop);
}

TEST_F(Steering, AFugitiveShrinksIntoTheNearestPlanet) {
  TheWorld().Create<Moon>({0, 600}).sprite = spr_CircularBlocker;
  ship.researchType = ResearchType::Tech;
  ship.mode = Trayec::Flee;
  ASSERT_TRUE(room.StepUntil([] { return !TheWorld().Any<TestShip>(); }));
  // The explosion marks where the ship ended, as the ship itself is gone and must not be read.
  const auto* wreck = TheWorld().First<obj_Explosion>();
  ASSERT_NE(wreck, nullptr);
  EXPECT_LE(Distance(wreck->Position(), {0, 600}), 50);
}

TEST_F(Steering, AWingmanSettlesOnItsPlaceAndNeverBlinks) {
  auto& leader = TheWorld().Create<HuntingParty>({300, 100});
  leader.direction = 90;
  ship.formation = &leader;
  ship.formationDist = 100;
  ship.teleport = true;
  ship.mode = Trayec::Formation;
  // Long enough to have settled.
  constexpr int kSettled = 35;
  room.Step(kSettled);
  // The leader heads to negative y, so a place 100 ahead of (300, 100) is (300, 0). The match is
  // exact: the wingman stops there without overshooting.
  EXPECT_EQ(ship.Position(), (Vec2{300, 0}));
  EXPECT_EQ(ship.direction, 90);
}

TEST_F(Steering, ABlinkerJumpsASecondsFlightEvery121Frames) {
  ship.teleport = true;
  std::vector<int> blinks;
  for (int frame = 0; frame < 250; ++frame) {
    room.Step();
    // An ordinary step covers about 10, while a blink covers 10 times 24 frames and the step comes
    // on top, so 240 tells them apart.
    if (Distance(ship.previous, ship.Position()) > 240) blinks.push_back(frame);
  }
  EXPECT_EQ(blinks, (std::vector{0, 121, 242}));
}

}  // namespace
}  // namespace kelvoran
