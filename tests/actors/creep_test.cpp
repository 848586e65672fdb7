/*
 * Runs one creep through its behaviours on an otherwise empty planet: attacks, charges, leaps,
 * feeding, hiding, fleeing and walking. The fixture holds the room, the beast and its first
 * attack, and each test changes the few values it needs before stepping. Some tests write `charge`
 * or `jump` directly, to enter a move halfway without waiting for the creep to choose it.
 */
#include "actors/ai/creep.h"

#include <gtest/gtest.h>

#include "actors/pickups/drops.h"
#include "actors/terrain/obstacles.h"
#include "actors/terrain/place_to_hide.h"
#include "range_target.h"

namespace kelvoran {
namespace {

struct Beast : Creep {
  void OnStep() override {
    Creep::OnStep();
    // Tested after the base step, so a stun that begins or ends there already counts in this
    // frame.
    if (stunned <= 0) CreepAction();
  }
};

// A beast at the origin, facing east, whose first attack takes 24 frames.
class Creeps : public testing::Test {
 protected:
  Creeps() {
    beast.spd = 5;
    beast.bodyRotation = 20;
    beast.solid = true;
    bite.range = 30;
    bite.fireRate = bite.attackAnimationLength = 24;
    bite.dmg = 10;
    bite.critical = 0;
  }

  // Starts the beast in the middle of a hunt, so that no test depends on its finding the prey
  // first.
  obj_AliveParent& Attack(Vec2 at) {
    auto& prey = PlaceTarget(at, kPlayerFaction);
    beast.objective = &prey;
    beast.action = Action::Attack;
    return prey;
  }

  static auto& PlaceRock(Vec2 at) {
    return TheWorld().Create<obj_CircularObstacle>(at, SceneryLook{spr_Rock, 100});
  }

  // These members are built in this order, and it has to stay: the beast is placed in the room,
  // and `bite` refers into the beast.
  EmptyRoom room{rm_Planet};
  Beast& beast = PlaceTarget<Beast>({0, 0}, 7);
  AttackSlot& bite = beast.slot[0];
};

TEST_F(Creeps, TurnsToItsPreyThenWindsUpAndRestsBetweenAttacks) {
  bite.attackCln = 12;
  Attack({0, -60});
  std::vector<int> starts;
  for (int frame = 0; frame < 80; ++frame) {
    room.Step();
    if (beast.attacking) starts.push_back(frame);
  }
  // Turning 90 degrees at 20 a frame fills frames 0 to 4, so the first attack starts in frame 5.
  // The next ones follow after 24 frames of attack, 12 of rest and one more, 37 in all. The prey
  // is within reach from the start, so the beast never walks.
  EXPECT_EQ(starts, (std::vector{5, 42, 79}));
  EXPECT_EQ(beast.Position(), Vec2{});
}

TEST_F(Creeps, OpensWithTheAttackThatReachesFurthest) {
  beast.slot[1] = bite;
  beast.slot[1].range = 200;
  // The combo begins with attack 0, yet the longer reach of attack 1 makes it the opening one.
  beast.attackCombo = {0, 0, 1};
  Attack({500, 0});
  ASSERT_TRUE(room.StepUntil([&] { return beast.attacking; }));
  EXPECT_EQ(beast.currentAttack, 1);
  EXPECT_EQ(beast.timer[1].Left(), bite.fireRate);
}

TEST_F(Creeps, AChargeHitsOnce) {
  bite.attackCharge = 20;
  auto& inTheWay = PlaceTarget({200, 0}, kEmpireFaction);
  beast.charge = 400;
  // A charge of 400 at 20 a frame.
  room.Step(beast.charge / bite.attackCharge);
  EXPECT_EQ(LifeLost(inTheWay), 10);
  // The beast stops where the edges touch, 200 less two radii of 20. The rest of the 20 frames
  // brings no second hit.
  EXPECT_EQ(beast.x, 160);
  EXPECT_TRUE(beast.objective == &inTheWay);
}

TEST_F(Creeps, ARockForbidsAChargeOrEndsIt) {
  bite.attackCharge = 20;
  // Puts the prey at 500 within reach, so that the rock alone can hold the charge back.
  bite.range = 600;
  PlaceRock({200, 0});
  Attack({500, 0});
  // Long enough for it to have set off, had it been allowed.
  constexpr int kWouldHaveSetOff = 5;
  room.Step(kWouldHaveSetOff);
  EXPECT_FALSE(beast.IsMidAttack());

  // Set by hand, the charge gets past the check that has just forbidden it, and the collision
  // itself can be tried.
  beast.charge = 410;
  // Long enough to have run into the rock.
  constexpr int kIntoTheRock = 6;
  room.Step(kIntoTheRock);
  EXPECT_EQ(beast.stunned, Creep::kRockStun);
  EXPECT_EQ(beast.x, 110);
}

TEST_F(Creeps, JumpsUnhurtOntoFarPreyAndAwayFromNear) {
  bite.attackJump = 30;
  bite.range = 400;
  bite.attackTelegLength = 50;
  auto& prey = Attack({300, 0});
  auto& kin = PlaceTarget({300, 30}, beast.faction);
  room.Step();
  beast.jump = bite.range;
  beast.solid = false;
  // The leap of 300 onto the prey, at 30 a frame, lands in its tenth frame.
  room.Step(prey.x / bite.attackJump - 1);
  EXPECT_TRUE(beast.invulnerable);
  room.Step();
  EXPECT_EQ(beast.Position(), prey.Position());
  EXPECT_TRUE(beast.solid && !beast.invulnerable);
  EXPECT_EQ(LifeLost(prey), 10);
  // Kin stood beside the landing place and came to no harm.
  EXPECT_EQ(LifeLost(kin), 0);

  beast.x = 200;
  room.Step();
  // The prey is at 300 and the beast at 200, so a negative aim leads away from it.
  EXPECT_EQ(bite.attackX, -100);
}

TEST_F(Creeps, WalksToFleshOrElseWanders) {
  auto& scrap = TheWorld().Create<obj_MobPart>({-200, 0});
  scrap.type = ResearchType::Tech;
  beast.action = Action::SearchFood;
  room.Step();
  // Tech scrap is not food, even when it is the only part around.
  EXPECT_EQ(beast.action, Action::Wanderer);
  EXPECT_NEAR(Distance(beast.Home(), beast.Destination()), 1250, 250);

  auto& flesh = TheWorld().Create<obj_MobPart>({400, 0});
  flesh.type = ResearchType::Bio;
  // The failed search has changed the action to wandering, so it must be set again.
  beast.action = Action::SearchFood;
  // Long enough to have set out for it.
  constexpr int kUnderWay = 30;
  room.Step(kUnderWay);
  EXPECT_TRUE(beast.partObjective == &flesh);
  EXPECT_GT(beast.x, 100);
}

TEST_F(Creeps, AnAmbusherWaitsInABushItCanSee) {
  auto& bush = TheWorld().Create<obj_PlaceToHideCircle>({600, 0}, SceneryLook{spr_Brush, 200});
  beast.action = Action::Ambusher;
  // Long enough to have set out for a bush that it could see, and then to have reached it.
  constexpr int kWouldHaveSetOut = 5;
  constexpr int kHidden = 100;
  room.Step(kWouldHaveSetOut);
  EXPECT_EQ(beast.Position(), Vec2{});

  // At 600 the bush was out of sight. Moved to 400 it can be seen, and the beast gets there with
  // frames to spare.
  bush.x = 400;
  room.Step(kHidden);
  EXPECT_TRUE(beast.hidden);
  EXPECT_EQ(beast.x, 345);
}

TEST_F(Creeps, OnlyTheBadlyHurtFleeAndSeldom) {
  const auto flights = [&](double hp) {
    beast.hp = hp;
    int count = 0;
    for (int i = 0; i < 100000; ++i) count += beast.CheckFlee(beast) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(flights(251), 0);
  // At 250 life about one check in 100 leads to flight. The allowed 120 is nearly four standard
  // deviations of such a count, so chance alone seldom breaks it.
  EXPECT_NEAR(flights(250), 1000, 120);
}

TEST_F(Creeps, TheWalkCycleGoesByDistanceAndMirrorsEveryOtherTime) {
  // The room is not stepped, so every call sees the same 1.5 walked: 22.5 by the first check and
  // 36 by the second, when the image has been mirrored.
  beast.previous = {-1.5, 0};
  for (int i = 0; i < 3 * 5; ++i) beast.WalkImageIndex(beast);
  EXPECT_EQ(beast.frame, 3);
  EXPECT_GT(beast.scaleY, 0);
  for (int i = 0; i < 3 * 3; ++i) beast.WalkImageIndex(beast);
  EXPECT_LT(beast.scaleY, 0);
}

}  // namespace
}  // namespace kelvoran
