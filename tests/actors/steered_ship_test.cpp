#include "actors/ai/steered_ship.h"

#include <gtest/gtest.h>

#include "actors/ai/targeting.h"
#include "actors/bases/hunting_party.h"
#include "core/toolkit/explosion.h"
#include "range_target.h"

namespace kelvoran {
namespace {

struct Moon : GameObject {};

struct TestShip : SteeredShip {
  void OnStep() override {
    SteeredShip::OnStep();
    ShipTrayec(mode);
    angle = direction;
  }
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
    target.armor = 1;
    ship.objective = &target;
    ship.mode = mode;
    return target;
  }

  EmptyRoom room{rm_Space};
  TestShip& ship = PlaceTarget<TestShip>({0, 0}, kEmpireFaction);
};

TEST_F(Steering, SeesAheadByItsSpeedAndRamsOnlyTheHeavierAndStronger) {
  ship.speed = 10;
  // (10 x 24 + 20) / 5 + 30 / 5 between the rims.
  auto& other = PlaceTarget({107, 0}, kEmpireFaction, 30);
  EXPECT_EQ(ship.PredictCollision(false), &other);
  EXPECT_EQ(ship.PredictCollision(true), nullptr);
  other.x = 109;
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
  other.MoveTo({-5, 60});
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
  other.x = 5;
  EXPECT_EQ(ship.PredictCollision(false), &other);
  other.armor = 1;
  EXPECT_EQ(ship.PredictCollision(false), nullptr);
}

TEST_F(Steering, AGunshipStopsInReachAndBacksOffWhenCrowded) {
  ship.slot[1].range = 300;
  auto& target = Attack(Trayec::Shoot, {600, 0});
  room.Step(28);
  EXPECT_FALSE(ship.slot[1].attack);
  room.Step(10);
  EXPECT_EQ(ship.x, 280);
  EXPECT_TRUE(ship.slot[1].attack);
  EXPECT_FALSE(ship.slot[0].attack);

  target.x = 304;
  room.Step();
  EXPECT_EQ(ship.x, 270);
}

TEST_F(Steering, AChargerComesRoundBeforeItFires) {
  ship.slot[0].range = 1000;
  Attack(Trayec::Charge, {0, -500});
  room.Step(2);
  EXPECT_EQ(ship.direction, 10);
  EXPECT_FALSE(ship.slot[0].attack);
  room.Step(10);
  EXPECT_TRUE(ship.slot[0].attack);
  EXPECT_EQ(ship.speed, 10);
}

TEST_F(Steering, AKamikazeGoesOffAtHalfItsBlastRadius) {
  ship.aoeRadius = 200;
  Attack(Trayec::Kamikaze, {305, 0});
  room.Step(18);
  ASSERT_EQ(TheWorld().Count<TestShip>(), 1);
  ship.ShipTrayec(Trayec::Kamikaze);
  EXPECT_TRUE(ship.IsRemoved());
  EXPECT_FALSE(ship.drop);
}

TEST_F(Steering, AFugitiveShrinksIntoTheNearestPlanet) {
  TheWorld().Create<Moon>({0, 600}).sprite = spr_CircularBlocker;
  ship.researchType = ResearchType::Tech;
  ship.mode = Trayec::Flee;
  ASSERT_TRUE(room.StepUntil([] { return !TheWorld().Any<TestShip>(); }));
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
  room.Step(35);
  EXPECT_EQ(ship.Position(), (Vec2{300, 0}));
  EXPECT_EQ(ship.direction, 90);
}

TEST_F(Steering, ABlinkerJumpsASecondsFlightEvery121Frames) {
  ship.teleport = true;
  std::vector<int> blinks;
  for (int frame = 0; frame < 250; ++frame) {
    room.Step();
    if (Distance(ship.previous, ship.Position()) > 240) blinks.push_back(frame);
  }
  EXPECT_EQ(blinks, (std::vector{0, 121, 242}));
}

}  // namespace
}  // namespace kelvoran
