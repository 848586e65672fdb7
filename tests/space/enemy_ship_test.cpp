/*
 * Puts enemy ships, the Leviatron and the Solargon into an open-space room, steps it frame by
 * frame and reads their state back. The first test builds its objects without a room; the others
 * run on the OpenSpace fixture, which goes under two names so that ships and wildlife report as
 * separate suites. A test either steps an exact number of frames to pin down a moment, or uses
 * StepUntil where the outcome matters more than its frame. Handles stand in for references
 * wherever an object may be removed during a step, as a reference could not tell that it is gone.
 */
#include "space/ships/enemy_ship.h"

#include <algorithm>
#include <cmath>

#include "actors/pickups/drops.h"
#include "actors/shots/proyectile_parent.h"
#include "assets/sounds.h"
#include "core/toolkit/explosion.h"
#include "open_space.h"
#include "space/bodies/satellite.h"
#include "space/formations/fleets.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

using enum ShipKind;
using EnemyShips = OpenSpace;
using Wildlife = OpenSpace;

TEST(ShipKinds, GiveTheirStatsWithoutAGame) {
  const struct {
    TechKind research;
    const char* name;
    double shield;
    double ram;
    bool haunted;
  } kCases[] = {
      {TechKind::Blade, "Blade", 60, 0, false},     {TechKind::Trek, "Trek", 150, 3, false},
      {TechKind::Zero, "Zero", 10, 0, false},       {TechKind::Ghost, "Ghost", 60, 1, false},
      {TechKind::Falcon, "Falcon", 500, 13, false}, {TechKind::Herald, "Herald", 180, 1, true},
      {TechKind::Hulk, "Hulk", 950, 11, true},      {TechKind::Unfading, "Unfading", 2000, 30, true}};
  // The kind is looked up from its research first, so a wrong mapping shows up here as a wrong
  // name or wrong stats.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ShipKind kind = ShipKindOfResearch(c.research).value();
    const auto ship = MakeShip(kind);
    EXPECT_EQ(ShipName(kind), c.name);
    EXPECT_EQ(ship->shield, c.shield);
    // Ramming damage is kept in the slot of the body, as if the hull were one more weapon.
    EXPECT_EQ(ship->slot[kBodySlot].dmg, c.ram);
    EXPECT_EQ(ship->haunted, c.haunted);
  }
  EXPECT_EQ(obj_Solargon().slot[kBodySlot].dmg, 8);
  EXPECT_EQ(obj_Leviatron().hp, 1000);
}

TEST_F(EnemyShips, EveryKindFindsThePlayerAndHurts) {
  // Casting the numbers from 0 up covers the kinds only while the enum has no gaps and Unfading
  // stays its last value.
  for (int kind = 0; kind <= static_cast<int>(Unfading); ++kind) {
    SCOPED_TRACE(ShipName(static_cast<ShipKind>(kind)));
    // The ship before may have pushed or hurt the player, so place and life are reset for each
    // kind.
    MovePlayer(kHome);
    player.hp = kLife;
    CreateShip(kHome - Vec2{700, 0}, static_cast<ShipKind>(kind));
    EXPECT_TRUE(room.StepUntil([&] { return player.hp < kLife - 1; }, 20 * kSecond));
    TheWorld().RemoveAll<obj_EnemyShipParent>();
    // Shots outlive the ship that fired them. Left in flight, they could hurt the player in the
    // next turn and pass for the work of the next kind.
    TheWorld().RemoveAll<obj_ProyectileParent>();
  }
}

TEST_F(EnemyShips, AWarpInTakes38FramesAndSurvivesAWrapAndAKnock) {
  auto& plain = WarpShip(kHome + Vec2{0, 3000}, 90, Shark);
  constexpr int kWarpIn = 38;
  // After 38 steps the warp is still on and the 39th ends it, which pins its length from both
  // sides.
  room.Step(kWarpIn);
  EXPECT_TRUE(plain.inWarpJump);
  room.Step();
  EXPECT_FALSE(plain.inWarpJump);
  // At heading 90 the warp carries the ship 145 along y from where it was put.
  EXPECT_NEAR(plain.y, kHome.y + 3000 + 145, 5);

  auto& jolted = WarpShip(kHome, 0, Shark);
  constexpr int kOnItsWay = 5;
  room.Step(kOnItsWay);
  // Shift moves the ship along with the world, as at a wrap, while the bare change of y is a
  // knock. The warp has to follow the first and undo the second: landing 145 from the shifted
  // start passes the limit of 150, but with the knock kept it would be about 617 away.
  jolted.Shift({-20000, 0});
  jolted.y += 600;
  ASSERT_TRUE(room.StepUntil([&] { return !jolted.inWarpJump; }, kWarpIn + 2));
  EXPECT_LE(Distance(jolted.Position(), kHome - Vec2{20000, 0}), 150);
}

// The youngest of three lies deep in the oldest, and the push throws it into the middle one, which was out of
// its reach before: it rams that one too, in the same frame.
TEST_F(EnemyShips, AShipThrownByARamRamsTheShipItIsThrownInto) {
  const Vec2 at = kHome + Vec2{0, 3000};
  auto& oldest = CreateShip(at, Shark);
  const double h = oldest.HalfWidth();
  // The middle ship starts 3.5 half widths from the youngest, more than the two at which their
  // hulls would touch, so it can be rammed only after the push.
  auto& middle = CreateShip(at + Vec2{4.5 * h, 0}, Shark);
  auto& youngest = CreateShip(at + Vec2{h, 0}, Shark);
  for (obj_EnemyShipParent* ship : {&oldest, &middle, &youngest}) {
    // Stunned and without speed, the three do not fly by themselves, so a change of place after
    // the single step comes from the rams.
    ship->stunned = 100;
    ship->spd = ship->speed = 0;
    ship->trayec = Trayec::Random;
  }
  room.Step();
  EXPECT_LT(oldest.x, at.x);
  EXPECT_GT(middle.x, at.x + 4.5 * h);
}

TEST_F(EnemyShips, AGhostStaysHiddenUntilItFires) {
  auto& ghost = CreateShip(kHome + Vec2{5000, 0}, Ghost);
  // Long enough for it to have hidden.
  room.Step(2 * kSecond);
  EXPECT_TRUE(ghost.stealthed[kPlayerFaction]);
  // Far away it had no one to fire at. At 500 it attacks, and the first frame of the attack must
  // already show it to the player's faction.
  ghost.MoveTo(kHome + Vec2{500, 0});
  ASSERT_TRUE(room.StepUntil([&] { return ghost.attacking; }));
  EXPECT_FALSE(ghost.stealthed[kPlayerFaction]);
}

TEST_F(EnemyShips, CallTheArmyBelow70PercentWhileTheirSatelliteLasts) {
  auto& satellite = TheWorld().Create<obj_Satellite>({100, 100});
  auto& falcon = CreateShip(kHome + Vec2{700, 0}, Falcon);
  // Starts each try without an army and with the given share of life, then tells whether an army
  // turns up in time.
  const auto calls = [&](double life) {
    TheWorld().RemoveAll<obj_SpaceArmy>();
    falcon.hp = life * falcon.maxHp;
    // Long enough for a call to have come.
    constexpr int kWouldHaveCalled = 100;
    return room.StepUntil([] { return TheWorld().Any<obj_SpaceArmy>(); }, kWouldHaveCalled);
  };
  // The limit itself does not count: at exactly 70 percent no call goes out, at 69 percent one
  // does.
  EXPECT_FALSE(calls(0.7));
  EXPECT_TRUE(calls(0.69));
  satellite.Remove();
  // A new satellite in the same spot does not take the place of the lost one, so the ship goes by
  // the satellite that it had and not by whether there is one.
  TheWorld().Create<obj_Satellite>({100, 100});
  EXPECT_FALSE(calls(0.69));
}

TEST_F(EnemyShips, AZeroShotDownBlastsItsOwnSideAndLeavesWreckage) {
  auto& near = CreateShip({5000, 5000}, Titan);
  auto& far = CreateShip({5000, 5400}, Titan);
  // The Zero goes off 140 from the first Titan and 260 from the second, so the blast must reach
  // the one and spare the other.
  CreateShip({5000, 5140}, Zero).hp = 0;
  room.Step();
  EXPECT_LT(near.shield, near.maxShield);
  EXPECT_EQ(far.shield, far.maxShield);
  EXPECT_EQ(TheWorld().Count<obj_Explosion>(), 2);
  EXPECT_TRUE(TheWorld().Any<obj_MobPart>());
}

TEST_F(EnemyShips, TheUnfadingsDeathEndsTheDarknessButNotBehindTheTitle) {
  const obj_Sun& sun = MakeSun([](SectorDescription& system) {
    system.sun.noEclipse = false;
    system.sun.placed.eclipse = true;
    system.sun.placed.timeToEclipse = 0;
  });
  // The title screen has to come first: the real death ends the eclipse and is recorded in the
  // state, and after that the other case could no longer be told apart.
  for (const bool title : {true, false}) {
    TheStage().OnTitleScreen = title;
    CreateShip(kSectorCentre, Unfading).hp = 0;
    // Enough for its death to be told.
    constexpr int kTold = 3;
    room.Step(kTold);
    EXPECT_EQ(TheState().UnfadingDead, !title);
    EXPECT_EQ(sun.eclipse, title);
  }
}

TEST_F(Wildlife, TheLeviatronRisesToWreckageShovesEatsAndSinksAway) {
  auto& wreck = CreateShip(kHome, Titan);
  wreck.hp = 0;
  player.fixed = true;
  player.hunger = -1;
  // This step turns the dead Titan into the wreckage that the Leviatron comes for.
  room.Step();
  obj_Leviatron::Call();
  // A second call while one Leviatron is there must not bring another.
  obj_Leviatron::Call();
  ASSERT_EQ(TheWorld().Count<obj_Leviatron>(), 1);
  const Handle<obj_Leviatron> giant = TheWorld().First<obj_Leviatron>();
  obj_Leviatron& body = *giant.Get();

  // Held out of reach of its meal, it comes all the way up.
  const auto rise = std::lround(body.below / obj_Leviatron::belowSpeed);
  for (int frame = 1; frame <= rise; ++frame) {
    ASSERT_TRUE(body.invulnerable);
    // It is put back each frame, 1300 from the wreckage, or it might eat and leave before it has
    // surfaced.
    body.MoveTo(kHome + Vec2{1300, 0});
    room.Step();
    // Checked before body is used again, since the reference would dangle if the Leviatron had
    // gone in this step.
    ASSERT_TRUE(giant.IsThere());
  }
  EXPECT_TRUE(!body.invulnerable && body.canCollide);

  auto& light = TheWorld().Create<obj_AliveParent>(body.Position() + Vec2{0, 100});
  auto& heavy = TheWorld().Create<obj_AliveParent>(light.Position());
  // Both bodies lie in the same place, so the mass alone decides that one is shoved over 300 away
  // and the other stays where it was.
  heavy.mass = 100;
  room.Step();
  EXPECT_GT(light.y - heavy.y, 300);
  EXPECT_EQ(heavy.Position(), heavy.previous);

  // It eats the wreckage well within this, and sinks away within the next.
  constexpr int kEaten = 400;
  constexpr int kSunk = 125;
  EXPECT_TRUE(room.StepUntil([] { return !TheWorld().Any<obj_MobPart>(); }, kEaten));
  EXPECT_TRUE(room.StepUntil([&] { return !giant.IsThere(); }, kSunk));
}

// The Leviatron's song and the rush of ships at warp, more of them than one sound may have voices at once,
// are held by their makers: a ship that goes in the middle of its warp leaves its rush to play out, and the
// room left takes every loop with it at once and the rest within the length of its sound.
TEST_F(Wildlife, WhatTheyHoldDiesAwayWithThemAndWithTheRoom) {
  const auto voices = [&](Sound sound) {
    return std::ranges::count(room.AudioDevice().channels, sound, &engine::NullAudioDevice::Channel::sound);
  };
  // The longest that a rush may still sound after its maker has gone: its length in frames,
  // rounded up, and one more to notice the end.
  const int playedOut = static_cast<int>(std::ceil(TheAudio().Seconds(snd_WarpLoop) * kSecond)) + 1;
  constexpr int kShips = engine::Audio::kVoicesPerSound + 2;
  const auto warpIn = [&] {
    // The device still names the sounds that ended by themselves.
    room.AudioDevice().channels = {};
    for (int i = 0; i < kShips; ++i) WarpShip(kHome + Vec2{300.0 * i, 3000}, 90, Shark);
    constexpr int kUnderWay = 10;
    room.Step(kUnderWay);
    // A failed ASSERT returns from this lambda alone, so the test itself would carry on after it.
    for (const auto& ship : TheWorld().All<obj_EnemyShipParent>()) ASSERT_TRUE(ship.inWarpJump);
    EXPECT_GE(voices(snd_WarpLoop), kShips);
  };

  warpIn();
  TheWorld().RemoveAll<obj_EnemyShipParent>();
  const auto plays = [](Sound sound) { return TheAudio().IsPlaying(sound); };
  EXPECT_TRUE(room.StepUntil([&] { return !plays(snd_WarpLoop); }, playedOut));

  TheWorld().Create<obj_Leviatron>(kHome + Vec2{0, -1000});
  warpIn();
  EXPECT_TRUE(plays(snd_LeviatronLoop));
  TheWorld().GoTo(rm_Admin);
  room.Step(2);
  EXPECT_FALSE(plays(snd_LeviatronLoop));
  EXPECT_TRUE(room.StepUntil([&] { return !plays(snd_WarpLoop) && !plays(snd_WarpStart); }, playedOut));
}

TEST_F(Wildlife, ASolargonGrowsOutOfAPlanetHungersByItsWoundsAndHuntsOnceHit) {
  MakeSun();
  auto& planet = TheWorld().Create<GameObject>(kHome - Vec2{1200, 0});
  auto& solargon = obj_Solargon::TakeOffFrom(planet);
  const Handle<obj_Solargon> handle = &solargon;
  EXPECT_FALSE(solargon.eclipse);
  solargon.hp = 75;
  // One frame short of the end of the take-off it still cannot collide and has no objective. The
  // next step brings it to its full width of 160.
  room.Step(obj_Solargon::kTakeOffFrames - 1);
  EXPECT_TRUE(solargon.takingOff && !solargon.canCollide);
  // Hunger follows from the life left, and 75 gives 3.
  EXPECT_EQ(solargon.hunger, 3);
  EXPECT_FALSE(solargon.objective.IsSet());
  room.Step();
  EXPECT_NEAR(solargon.Width(), 160, 0.01);

  // The lowered shield stands for a hit, which sets it on the player.
  solargon.shield = 1;
  EXPECT_TRUE(room.StepUntil([&] { return player.hp < kLife - 1; }));
  MovePlayer(kHome + Vec2{5000, 0});
  room.Step();
  // With the player this far off it is removed within a frame, so from here on the handle may be
  // asked but the reference must not be used.
  EXPECT_FALSE(handle.IsThere());
}

}  // namespace
}  // namespace kelvoran
