/*
 * Drives solid bodies with the steering, push-out and bounce functions and checks where they end
 * up. Body places a solid, and WalkTo repeats SteerToward while measuring the path and checking
 * every step. Steering and bouncing tests with several cases clear the world between them, because
 * each body left behind is an obstacle.
 */
#include "engine/runtime/solids.h"

#include "engine/random.h"
#include "probe.h"

namespace engine {
namespace {

class Solids : public ProbeTest {
 protected:
  struct Walk {
    bool arrived = false;
    double length = 0;
    double sharpestTurn = 0;
  };

  // Only originX is set, and it serves as the radius all round: a walker of 20 touches a rock of
  // 50 when their centres are 70 apart.
  Instance& Body(Vec2 at, int radius) {
    Instance& body = TheWorld().Create<Instance>(at);
    body.sprite.originX = radius;
    body.solid = true;
    return body;
  }

  // Stops on arrival or when the steps run out, in which case `arrived` stays false. The body has
  // to start clear of other solids, since each step is checked for overlap.
  Walk WalkTo(Instance& body, Vec2 goal, int steps = 600) {
    Walk walk;
    for (int i = 0; i < steps && !walk.arrived; ++i) {
      const Vec2 from = body.Position();
      const double heading = body.direction;
      walk.arrived = SteerToward(TheWorld(), body, goal, 6);
      walk.length += Distance(from, body.Position());
      // The first step is left out: the direction before it is just the one the body was created
      // with.
      if (i > 0) walk.sharpestTurn = std::max(walk.sharpestTurn, AngleBetween(heading, body.direction));
      EXPECT_LE(Distance(from, body.Position()), 6 + kTolerance);
      EXPECT_TRUE(IsFreeAt(TheWorld(), body, body.Position()));
    }
    return walk;
  }
};

TEST_F(Solids, SteeringFindsAShortSmoothWayRound) {
  struct Course {
    const char* name;
    std::vector<Vec2> rocks;
    // Upper limit for the path, whose straight line is 600. The wide gap allows 600.1, so the
    // walker must go straight through: 72 to each side exceeds the 70 it needs, while 65 does not.
    double longest;
  };
  const Course courses[] = {
      {"dead ahead", {{300, 0}}, 630},
      {"touching at the start", {{70, 0}}, 690},
      {"a gap wide enough", {{300, -72}, {300, 72}}, 600.1},
      {"a gap too narrow", {{300, -65}, {300, 65}}, 690},
      {"beside the goal", {{525, 0}}, 690},
      {"inside a pocket",
       {{100, 0}, {80, 90}, {80, -90}, {0, 130}, {0, -130}, {-90, 130}, {-90, -130}},
       1300},
  };
  for (const Course& course : courses) {
    SCOPED_TRACE(course.name);
    TheWorld().RemoveAll<Instance>();
    for (const Vec2 rock : course.rocks) Body(rock, 50);
    Instance& walker = Body({}, 20);
    const Walk walk = WalkTo(walker, {600, 0});
    EXPECT_TRUE(walk.arrived);
    EXPECT_EQ(walker.Position(), (Vec2{600, 0}));
    EXPECT_LT(walk.length, course.longest);
    EXPECT_LE(walk.sharpestTurn, 30.1);
  }
}

TEST_F(Solids, SteeringCrossesABoulderField) {
  Random random(3);
  for (int i = 0; i < 400; ++i) {
    const double x = random.Real(3600);
    const double y = random.Real(3600);
    Body({x, y}, random.Whole(15, 60));
  }
  for (double y = 300; y < 3400; y += 250) {
    Instance& walker = Body({-100, y}, 20);
    // Start and goal lie 100 outside the field, more than the 60 + 20 at which the largest rock
    // could touch the walker, so both are free.
    const Walk walk = WalkTo(walker, {3700, 3600 - y}, 1500);
    EXPECT_TRUE(walk.arrived) << y;
    EXPECT_LT(walk.length, 1.35 * Distance({-100, y}, {3700, 3600 - y})) << y;
    // A walker is solid too and would stand in the way of later ones.
    walker.Remove();
  }
}

TEST_F(Solids, AChaserStopsAtItsPreyAndFacesIt) {
  const Instance& prey = Body({0, 200}, 30);
  Instance& chaser = Body({}, 20);
  // The goal is the prey's own centre, which the prey covers, so the chaser never arrives. Sixty
  // steps of 6 are ample for the 150 between their edges.
  EXPECT_FALSE(WalkTo(chaser, prey.Position(), 60).arrived);
  EXPECT_NEAR(chaser.EdgeDistanceTo(prey), 0, kTolerance);
  // Down is 270, as y grows downwards.
  EXPECT_EQ(chaser.direction, 270);
}

TEST_F(Solids, ABodyWorksItsWayOutOfAnOverlapButNeverDeeper) {
  const Instance& rock = Body({30, 0}, 50);
  Instance& walker = Body({}, 20);
  int steps = 0;
  while (!SteerToward(TheWorld(), walker, {300, 0}, 6)) {
    // The centres start 30 apart, though the bodies touch at 70, so any smaller distance would
    // mean going deeper.
    ASSERT_GE(walker.DistanceTo(rock), 30);
    ASSERT_LT(++steps, 100);
  }
}

TEST_F(Solids, MovingOutPassesThroughNeighboursUpToALimit) {
  Body({0, 0}, 50);
  Body({100, 0}, 50);
  Body({200, 0}, 50).SetActive(false);
  Instance& body = Body({}, 20);
  MoveOutOfSolids(TheWorld(), body, 0, 30);
  EXPECT_EQ(body.x, 30);
  // Leaving the first rock at x = 70 still overlaps the second, which ends at 100 + 70 = 170. The
  // inactive rock at 200 does not count, or the way out would be at 270.
  MoveOutOfSolids(TheWorld(), body, 0, 1000);
  EXPECT_EQ(body.x, 170);
}

TEST_F(Solids, ABounceReversesTheBlockedAxes) {
  // Direction 45 is right and up. A rock to the right flips x (135), one above flips y (315). The
  // diagonal rock blocks neither axis alone, only the combined move, so both flip (225); the last
  // is out of reach.
  const std::pair<Vec2, double> cases[] = {{{58, 0}, 135}, {{0, -58}, 315}, {{45, -45}, 225}, {{200, 0}, 45}};
  for (const auto& [rock, direction] : cases) {
    TheWorld().RemoveAll<Instance>();
    Body(rock, 50);
    Instance& shot = Body({}, 5);
    shot.speed = 10;
    shot.direction = 45;
    BounceOffSolids(TheWorld(), shot);
    EXPECT_NEAR(shot.direction, direction, kTolerance);
    EXPECT_NEAR(shot.speed, 10, kTolerance);
  }
}

}  // namespace
}  // namespace engine
