/*
 * Fires bullets, pellets, beams, grenades, a bomb and a trap in an empty room and checks who loses
 * how much life and when a shot ends. The fixture arms slot 0 of a gunner; Fire launches from the
 * muzzle and returns what the slot then holds, room.Step moves the world on, and LifeLost reads
 * the result. Most expected numbers follow from positions, radii and a flight of 1000 a second at
 * 24 frames a second, about 41.7 a frame. Other tests question FirstContact directly, one of them
 * against a plain search over the actors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/shots/casings.h"
#include "actors/shots/eraser_beam.h"
#include "actors/shots/firing.h"
#include "actors/shots/flash.h"
#include "actors/shots/hit_test.h"
#include "actors/shots/throwables.h"
#include "assets/sounds.h"
#include "core/toolkit/explosion.h"
#include "range_target.h"

namespace kelvoran {
namespace {

// A gunner at the origin, facing east, with a gun of 10 damage and 400 range.
class Shots : public testing::Test {
 protected:
  // Runs after the members below are set up, so gun already refers to the gunner's slot. With
  // critical at 0 the tests can expect exact damage.
  Shots() {
    gun.dmg = 10;
    gun.critical = 0;
    gun.range = 400;
  }

  // The muzzle lies 30 from the gunner's centre, 10 beyond its rim of 20. The reference comes from
  // the slot's handle and is good only while the shot exists, so tests that outlast the shot keep
  // a Handle instead.
  obj_ProyectileParent& Fire() {
    CreateProyectile(gunner, gunner.Position() + Polar(30, gunner.angle), 0);
    return *gun.proyectile.Get();
  }

  // Must be declared first: members are built in this order, and PlaceTarget needs the room's
  // world to create the gunner, whose slot gun then refers to.
  EmptyRoom room{rm_Planet};
  obj_AliveParent& gunner = PlaceTarget({0, 0}, kPlayerFaction);
  AttackSlot& gun = gunner.slot[0];
};

// The egg's loss of 10 proves two things at once: the shot got past the ally and the phantom, and
// it carries its own copy of the damage, since the gun is raised to 500 after firing. The body
// behind stays whole because the shot ends on the egg.
TEST_F(Shots, ABulletPassesFriendsAndTheInvulnerableAndOutlivesItsWeapon) {
  auto& ally = PlaceTarget({100, 0}, kPlayerFaction);
  auto& phantom = PlaceTarget({200, 0}, kEmpireFaction);
  phantom.invulnerable = true;
  auto& egg = PlaceTarget({300, 0}, kEggFaction);
  auto& behind = PlaceTarget({400, 0}, kEmpireFaction);

  Fire();
  gun.dmg = 500;
  gunner.Remove();
  // Long enough to have flown past them all.
  constexpr int kPastThemAll = 20;
  room.Step(kPastThemAll);
  EXPECT_EQ(LifeLost(ally), 0);
  EXPECT_EQ(LifeLost(egg), 10);
  EXPECT_EQ(LifeLost(behind), 0);
}

// The body spans 22 to 62, so the shot starts inside it at 30 and one frame later, at about 71.7,
// would be beyond it. Checking only the place it flies to would miss.
TEST_F(Shots, ABulletHitsWhatStandsAtTheMuzzle) {
  auto& biter = PlaceTarget({42, 0}, kEmpireFaction);
  Fire();
  room.Step();
  EXPECT_EQ(LifeLost(biter), 10);
}

// Half again 390 is 585. Fourteen frames cover about 583 and fifteen cover 625, so the limit is
// passed in the fifteenth step, yet the shot is still in play after it and goes only in the
// sixteenth.
TEST_F(Shots, ABulletFliesHalfAgainItsRangeAndEndsInAFlash) {
  gun.range = 390;
  const Handle<obj_ProyectileParent> shot = &Fire();
  // At a thousand a second, it has flown half again its range in the next frame.
  constexpr int kInFlight = 15;
  room.Step(kInFlight);
  ASSERT_TRUE(shot.IsInPlay());
  EXPECT_NEAR(shot.Get()->x, 30 + kInFlight * 1000.0 / kSecond, 1e-6);
  EXPECT_FALSE(TheWorld().Any<obj_Flash>());

  room.Step();
  EXPECT_FALSE(shot.IsThere());
  EXPECT_FALSE(gun.proyectile.IsSet());
  EXPECT_TRUE(TheWorld().Any<obj_Flash>());
}

// The numbers fit a share of three tenths, rounded: 20 gives 6, 3 gives 0.9 and so 1, and 1 gives
// 0.3 and so 0. The viral value is not cut that way, as 2.5 still yields 2.
TEST_F(Shots, PelletsFanOutAndRoundTheirShare) {
  gun.dispersion = 1;
  gun.dmg = 3;
  gun.fireDmg = 1;
  gun.viral = 2.5;
  gunner.assasinDmg = 20;
  gunner.angle = 90;
  Fire();

  std::vector<double> headings;
  for (const auto& pellet : TheWorld().All<obj_Proyectile>()) {
    headings.push_back(pellet.direction);
    EXPECT_EQ(pellet.slot.dmg, 1);
    EXPECT_EQ(pellet.slot.fireDmg, 0);
    EXPECT_EQ(pellet.slot.viral, 2);
    EXPECT_EQ(pellet.slot.aoeRange, 40);
    EXPECT_EQ(pellet.assasinDmg, 6);
  }
  // Five pellets, 6 degrees apart, in the order they were created. For an aim of 90 the fan
  // reaches 15 to one side and 9 to the other. The whole volley leaves a single casing.
  EXPECT_EQ(headings, (std::vector<double>{105, 99, 93, 87, 81}));
  EXPECT_EQ(TheWorld().Count<obj_PlanetCasing>(), 1);
}

TEST_F(Shots, AnAreaShotBurstsOnlyClearOfItsOwnSide) {
  gun.aoe = 1;
  auto& struck = PlaceTarget({400, 0}, kEmpireFaction);
  auto& bystander = PlaceTarget({400, 100}, kEmpireFaction);
  auto& outside = PlaceTarget({400, 200}, kEmpireFaction);
  // Long enough to reach them and burst.
  constexpr int kBurst = 10;
  Fire();
  room.Step(kBurst);
  EXPECT_EQ(LifeLost(struck), 10);
  EXPECT_EQ(LifeLost(bystander), 10);
  EXPECT_EQ(LifeLost(outside), 0);

  // Clears what the first burst left, or the last check could find that explosion instead of one
  // from the second shot.
  TheWorld().RemoveAll<obj_Explosion>();
  // With a friend beside the struck body the shot no longer bursts: the struck body takes its 10
  // again, while the bystander stays at 10.
  PlaceTarget({400, -100}, kPlayerFaction);
  Fire();
  room.Step(kBurst);
  EXPECT_EQ(LifeLost(struck), 20);
  EXPECT_EQ(LifeLost(bystander), 10);
  EXPECT_FALSE(TheWorld().Any<obj_Explosion>());
}

// The near rim is 60 from the muzzle, while the range is only 15. The body that is struck must
// lose the full 10 whether or not the blast extends to it.
TEST_F(Shots, ABlastTooSmallToReachTheStruckBodyStillHurtsIt) {
  gun.aoe = 1;
  gun.range = 15;
  auto& struck = PlaceTarget({110, 0}, kEmpireFaction);
  Fire();
  room.Step();
  EXPECT_EQ(LifeLost(struck), 10);
}

// Between two solid bodies a shot of one bounce strikes each once, and ends on the second.
TEST_F(Shots, ABouncerComesBackOffASolidBodyAsOftenAsItMay) {
  gun.bouncer = 1;
  // Leaves flight to spare: 140 to the first rim at 170, then 300 back to the second at -130,
  // makes 440, against a limit of 3000. On the way back the shot crosses the gunner, who is of its
  // own side.
  gun.range = 2000;
  auto& first = PlaceTarget({240, 0}, kEmpireFaction, 70);
  first.solid = true;
  auto& second = PlaceTarget({-200, 0}, kEmpireFaction, 70);
  second.solid = true;
  // Long enough to have struck both, and then for any further bounce.
  constexpr int kBothStruck = 15;
  constexpr int kLongAfter = 60;
  Fire();
  room.Step(kBothStruck);
  EXPECT_EQ(LifeLost(first), 10);
  EXPECT_EQ(LifeLost(second), 10);
  // A crossing of 300 takes about seven frames, so a shot that kept bouncing would strike again
  // well within this wait.
  room.Step(kLongAfter);
  EXPECT_EQ(LifeLost(first), 10);
  EXPECT_EQ(LifeLost(second), 10);
  EXPECT_FALSE(TheWorld().Any<obj_Proyectile>());
}

TEST_F(Shots, ASeekerTakesTheNearestEnemyUnlessOneIsLocked) {
  gun.seeker = 1;
  gun.range = 600;
  auto& nearest = PlaceTarget({450, 200}, kEmpireFaction);
  auto& locked = PlaceTarget({550, -200}, kEmpireFaction);
  // Set for both shots, yet the first still goes for the nearest, about 492 away against 585. Only
  // once focus is true does the seeker take the objective.
  gunner.objective = &locked;
  // Long enough to reach either.
  constexpr int kReached = 30;
  Fire();
  room.Step(kReached);
  EXPECT_EQ(LifeLost(nearest), 10);

  gunner.focus = true;
  Fire();
  room.Step(kReached);
  EXPECT_EQ(LifeLost(nearest), 10);
  EXPECT_EQ(LifeLost(locked), 10);
}

TEST_F(Shots, ABeamFiredOnceBitesEverySixthFrameUntilItsSecondCheck) {
  gun.eraser = 1;
  gun.dmg = 100;
  auto& target = PlaceTarget({300, 0}, kEmpireFaction);
  auto& shielded = PlaceTarget({400, 0}, kEmpireFaction);
  const Handle<obj_ProyectileParent> beam = &Fire();

  // Integer division counts the bites: frame 1 gives 6 / 6 = 1, frame 6 still gives 1 and frame 7
  // gives 2. By frame 50 there are nine bites of 4, so 36. The beam goes in step 51, and the body
  // behind the target is never touched.
  for (int frame = 1; frame <= 50; ++frame) {
    room.Step();
    ASSERT_NEAR(LifeLost(target), 4 * ((frame + 5) / 6), 1e-6) << frame;
  }
  EXPECT_TRUE(beam.IsInPlay());
  room.Step();
  EXPECT_FALSE(beam.IsThere());
  EXPECT_EQ(LifeLost(shielded), 0);
}

TEST_F(Shots, ABeamWidensFollowsItsMuzzleAndEndsWithItsOwner) {
  gun.eraser = 1;
  auto& beam = *Fire().As<EraserBeam>();
  // Firing again while the beam burns must feed the same object, so eleven shots leave one beam
  // and the reference taken from the first stays good.
  for (int i = 0; i < 10; ++i) Fire();
  gunner.angle = 90;
  gunner.MoveTo({50, 0});
  room.Step();
  EXPECT_EQ(TheWorld().Count<EraserBeam>(), 1);
  EXPECT_EQ(beam.eraserWidth, 6);
  EXPECT_EQ(beam.w, 5);
  // Angle 90 points to negative y, so the muzzle is now at (50, -30), and half again the range of
  // 400 adds 600. No shot was fired after the turn, so the beam followed by itself.
  EXPECT_EQ(beam.Tip(), (Vec2{50, -630}));

  gunner.Remove();
  room.Step();
  EXPECT_FALSE(TheWorld().Any<EraserBeam>());
}

TEST_F(Shots, EveryBeamHumsForItsWholeLifeHoweverManyBurn) {
  constexpr int kBeams = 6;
  std::vector<obj_AliveParent*> gunners{&gunner};
  for (int i = 1; i < kBeams; ++i) gunners.push_back(&PlaceTarget({0, 100.0 * i}, kPlayerFaction));
  // Counts the audio channels now playing the beam's loop, so both a missing hum and a doubled one
  // show up.
  const auto hums = [&] {
    return std::ranges::count(room.AudioDevice().channels, snd_BeamLoop,
                              &engine::NullAudioDevice::Channel::sound);
  };
  // Longer than the 50 frames that a beam fired once lasts, so the hum must also survive the beams
  // being kept alive by repeated fire.
  constexpr int kAWhile = 100;
  for (int frame = 0; frame < kAWhile; ++frame) {
    for (obj_AliveParent* shooter : gunners) {
      shooter->slot[0].eraser = 1;
      CreateProyectile(*shooter, shooter->Position() + Polar(30, shooter->angle), 0);
    }
    room.Step();
    ASSERT_EQ(hums(), kBeams) << frame;
  }
  for (obj_AliveParent* shooter : gunners) shooter->Remove();
  room.Step();
  EXPECT_EQ(hums(), 0);
}

// The points lie at 0, 25, 50 and so on. Both bodies near 100 are first met at point 4, as point
// 3, at 75, is at least 25 from either centre and the radius is 20. The older one wins although
// the younger is centred on the point; the body at 200 is the oldest but is met only at point 8.
TEST_F(Shots, TheEarliestPointWinsAndThenTheOlderBody) {
  PlaceTarget({200, 0}, kEmpireFaction);
  auto& older = PlaceTarget({100, 5}, kEmpireFaction);
  PlaceTarget({100, 0}, kEmpireFaction);
  const Contact contact = FirstContact({.spacing = 25, .points = 10}, kPlayerFaction);
  EXPECT_EQ(contact.actor, &older);
  EXPECT_EQ(contact.point, 4);
}

// Every actor, in creation order: the earliest point that lies in one, and the older body at that point.
Contact FirstContactOfAll(const Probe& probe, Faction faction) {
  // A miss reports no actor and the index of the last point, and FirstContact must agree on that
  // too.
  Contact first{nullptr, probe.points - 1};
  // Points form the outer loop, so an earlier point beats an older body; age decides only among
  // bodies holding the same point.
  for (int i = 0; i < probe.points && first.actor == nullptr; ++i) {
    const Vec2 point = probe.from + Polar(1, probe.heading) * (probe.spacing * i);
    for (auto& actor : TheWorld().All<obj_AliveParent>()) {
      if (actor.faction != faction && !actor.invulnerable && PointCollision(point, actor)) {
        first = {&actor, i};
        break;
      }
    }
  }
  return first;
}

TEST_F(Shots, AShotStrikesWhatTheWalkOverEveryActorWouldInACrowd) {
  for (const double seed : {3.0, 8.0, 21.0, 1977.0}) {
    SCOPED_TRACE(seed);
    Random random(seed);
    for (int i = 0; i < 150; ++i) {
      const Vec2 at{random.Real(-2000, 2000), random.Real(-2000, 2000)};
      const Faction faction = random.Pick({kEmpireFaction, kPlayerFaction, kEggFaction});
      auto& body = PlaceTarget(at, faction, random.Pick({3.0, 20.0, 115.0, 400.0}));
      body.rectangularCollision = random.Whole(0, 4) == 0;
      body.angle = random.Real(360);
      body.invulnerable = random.Whole(0, 9) == 0;
      if (random.Whole(0, 9) == 0) body.SetActive(false);
    }
    // No step runs between the moves and the next probe, so FirstContact must take account of new
    // positions at once. A spacing of 0 and a single point are allowed, and probes may start
    // outside the crowd.
    for (int shot = 0; shot < 300; ++shot) {
      const Probe probe{{random.Real(-2100, 2100), random.Real(-2100, 2100)},
                        random.Real(360),
                        random.Real(0, 60),
                        random.Whole(1, 4)};
      const Contact fast = FirstContact(probe, kPlayerFaction);
      const Contact plain = FirstContactOfAll(probe, kPlayerFaction);
      ASSERT_EQ(fast.actor, plain.actor) << "shot " << shot;
      ASSERT_EQ(fast.point, plain.point) << "shot " << shot;
      // The crowd moves on between shots.
      for (auto& body : TheWorld().All<obj_AliveParent>())
        body.MoveBy({random.Real(-40, 40), random.Real(-40, 40)});
    }
    // This takes the fixture's gunner as well, so neither gunner nor gun may be used from here on.
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

// At angle 90 the body lies along y. It holds points 115 along its length and 55 across, so a
// plain rectangle would also hold (50, 110) from its centre; the rounded end leaves that corner
// out.
TEST_F(Shots, ALongBodyIsACapsule) {
  auto& whale = PlaceTarget({1000, 0}, kEmpireFaction, 100);
  whale.rectangularCollision = true;
  whale.angle = 90;
  const auto hits = [](Vec2 at) { return FirstContact({.from = at}, kPlayerFaction).actor != nullptr; };
  EXPECT_TRUE(hits({1000, -115}));
  EXPECT_TRUE(hits({1055, 55}));
  EXPECT_FALSE(hits({1065, 0}));
  EXPECT_FALSE(hits({1050, 110}));
}

TEST_F(Shots, AGrenadeLandsWhereTheTargetWasAndSparesNobody) {
  gun.proyectileSpeed = 10;
  auto& target = PlaceTarget({100, 0}, kEmpireFaction);
  gunner.objective = &target;
  CreateGranade(gunner, gunner.Position(), 0);
  auto& grenade = *TheWorld().First<obj_Granade>();
  grenade.slot.critical = 0;
  // Moved after the throw, so a grenade that followed its target would not come down at (100, 0).
  // The thrower, 100 from the landing, is hurt like anyone else.
  target.MoveTo({100, 300});

  // It lands in the frame after.
  constexpr int kInTheAir = 95;
  room.Step(kInTheAir);
  EXPECT_EQ(grenade.Position(), (Vec2{100, 0}));
  room.Step();
  EXPECT_EQ(LifeLost(gunner), 10);
  EXPECT_EQ(LifeLost(target), 0);
}

// With a reach of 100, the body at 70 spans 50 to 90 and fits, while the one at -90 spans -110 to
// -70 and crosses the edge. The gunner stands in the very centre and is spared.
TEST_F(Shots, TheBombHitsOnlyEnemiesWhollyInside) {
  auto& inside = PlaceTarget<obj_EnemyParent>({70, 0}, kEggFaction);
  auto& straddling = PlaceTarget<obj_EnemyParent>({-90, 0}, kEggFaction);
  TheWorld().Create<obj_PlayerGranade>({0, 0}, gunner, 100, 5).slot.trueDmg = 20;
  // Long enough for it to have gone off.
  constexpr int kGoneOff = 5;
  room.Step(kGoneOff);
  EXPECT_GE(LifeLost(inside), 20);
  EXPECT_EQ(LifeLost(straddling), 0);
  EXPECT_EQ(LifeLost(gunner), 0);
}

// The hacked body stands 30 away throughout and does not set the trap off, nor does the enemy at
// 71; moving that enemy to 69 does. The blast then hurts both.
TEST_F(Shots, ATrapWaitsForAnEnemyAndThenHitsHackedOnesToo) {
  auto& hacked = PlaceTarget<obj_EnemyParent>({0, 30}, kPlayerFaction);
  auto& enemy = PlaceTarget<obj_EnemyParent>({71, 0}, kEmpireFaction);
  TheWorld().Create<obj_PlayerTrap>({0, 0}, gunner, 100, 72);
  const Handle<obj_ProyectileParent> shot = &Fire();
  // A halted shot stays in play, so the final check can show that the trap going off leaves the
  // gun's own handle alone.
  shot.Get()->speed = 0;
  // Long enough for it to have gone off, had anything been in reach.
  constexpr int kWaiting = 5;
  room.Step(kWaiting);
  EXPECT_EQ(LifeLost(enemy), 0);

  enemy.x = 69;
  room.Step();
  EXPECT_GT(LifeLost(enemy), 0);
  EXPECT_GT(LifeLost(hacked), 0);
  EXPECT_TRUE(gun.proyectile == shot);
}

TEST_F(Shots, CasingsDoNotPileUp) {
  Fire();
  TheWorld().Create<obj_SpaceCasing>({0, 0});
  // Past a casing's life in space and its fall to the floor, and then past its fading there.
  constexpr int kFallen = 60;
  constexpr int kFaded = 80;
  room.Step(kFallen);
  EXPECT_FALSE(TheWorld().Any<obj_SpaceCasing>());
  EXPECT_TRUE(TheWorld().First<obj_PlanetCasing>()->onFloor);
  room.Step(kFaded);
  EXPECT_FALSE(TheWorld().Any<obj_DecalParent>());
}

}  // namespace
}  // namespace kelvoran
