/*
 * Plays sectors of the real game, from a new game or from a sector, place and time chosen through
 * InSector, and checks how the level is filled, left and entered again. FindSector picks a
 * generated sector with the features that a test needs, and DescribeSector gives the same plan
 * that the level is built from, to compare with. Objects are replaced when a border is crossed
 * while the game state lasts, so tests of lasting changes alter a sector, leave it, return and
 * look again. After each entry some frames must pass before the sector can be examined.
 */
#include <gtest/gtest.h>

#include "actors/combat/self_destruct.h"
#include "actors/droid/droid.h"
#include "actors/pickups/drops.h"
#include "assets/sprites.h"
#include "core/saves/secure_save.h"
#include "core/scores/achievements.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/bodies/sun.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "space/formations/fleets.h"
#include "space/level/markers.h"
#include "space/level/space_controller.h"
#include "space/player/ship.h"
#include "space/ships/special_ships.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"
#include "support/sectors.h"
#include "worldgen/orrery.h"

namespace kelvoran {
namespace {

// Enough for a sector that has just been entered to be filled round the ship, and to have settled.
constexpr int kEntered = 4;
constexpr int kSettled = 5;
// Enough for the sun's change to be seen.
constexpr int kSettle = 2;

// Looked up afresh at each call, because crossing a border replaces the sun and would leave a kept
// reference pointing at the old one. One must be in the world when this is called.
obj_Ship& Ship() { return *TheWorld().First<obj_Ship>(); }
obj_Sun& Sun() { return *TheWorld().First<obj_Sun>(); }

// Over the eastern border and back.
void LeaveAndReturn(Play& play) {
  // The borders lie at 2500 and 77500, so each value is just past one of them: first out to the
  // east, then back to the west.
  for (const double x : {77501, 2499}) {
    Ship().x = x;
    play.Step(kEntered);
  }
}

TEST(SpaceLevel, ANewGameIsSavedAndGrowsOutOfTheGoldenWormhole) {
  Play play;
  // Read before the first step: starting the game alone has to save it and grant the achievement.
  EXPECT_FALSE(TheState().FirstSave);
  EXPECT_TRUE(HasAchievement(Achievement::StartDarkness));
  play.Step(kEntered);
  const obj_WormHole& wormhole = *TheWorld().First<obj_WormHole>();
  EXPECT_TRUE(wormhole.inverted);
  // The wormhole of the start is charted from the beginning, so that the first link already leads
  // back to it.
  EXPECT_EQ(TheState().linked[0].position, wormhole.Position());
  EXPECT_EQ(Ship().flight, Flight::TakingOff);
  EXPECT_LT(Ship().DistanceTo(wormhole), wormhole.HalfWidth());
  // The rise out of it is over well within this.
  constexpr int kRisen = 30;
  EXPECT_TRUE(play.StepUntil([] { return Ship().flight == Flight::Floating; }, kRisen));
}

TEST(SpaceLevel, TheShipRisesFromTheMoonThatItSatOnWithTheSolargonBehind) {
  const auto hasMoon = [](const SectorDescription& system) { return !system.planets[0].moons.empty(); };
  const Sector sector = FindSector(hasMoon).sector;
  const PlanetDescription moon = DescribeSector(PlayMode::Exploration, sector).planets[0].moons[0];
  StartOptions options = InSector(PlayMode::Exploration, sector);
  // The capture keeps the function that InSector had set, and the new one runs it first, because
  // it places the ship in the sector and the lines after it build on that.
  options.prepare = [&, inSector = options.prepare](GameState& state) {
    inSector(state);
    state.TakeOffToSpace = true;
    state.ShipSolarSystem = 0;
    // Planets are counted from 1 here, so this is planets[0], the one whose moon was picked above.
    state.ShipPlanet = 1;
    state.ShipMoon = moon.moonIndex;
    state.SolargonTakingOff = 10;
  };
  Play play(options);
  play.Step(kEntered);
  // The nearest body must be the moon and not its planet, which shows where the ship rose from.
  EXPECT_EQ(TheWorld().Nearest<obj_Planet>(Ship().Position())->coordenates, moon.identity.coordenates);
  // Long enough for the Solargon to have followed.
  constexpr int kFollowed = 10;
  play.Step(kFollowed);
  EXPECT_TRUE(TheWorld().Any<obj_Solargon>());
}

TEST(SpaceLevel, NoSolargonFollowsFromAMoonLeftBehindOverTheBorder) {
  const auto hasMoon = [](const SectorDescription& system) { return !system.planets[0].moons.empty(); };
  const Sector sector = FindSector(hasMoon).sector;
  StartOptions options = InSector(PlayMode::Exploration, sector);
  options.prepare = [&, inSector = options.prepare](GameState& state) {
    inSector(state);
    state.TakeOffToSpace = true;
    state.ShipSolarSystem = 0;
    state.ShipPlanet = 1;
    state.ShipMoon = DescribeSector(PlayMode::Exploration, sector).planets[0].moons[0].moonIndex;
    state.SolargonTakingOff = 10;
  };
  Play play(options);
  play.Step(kEntered);
  // Five frames into the game the Solargon is not due yet, so it is still to come when the ship
  // leaves.
  Ship().x = 77501;
  play.Step();
  // If the border had not been crossed, the missing Solargon would prove the wrong thing.
  ASSERT_NE(TheState().CurrentSector(), sector);
  // Long enough for one to have followed, had it been meant to.
  constexpr int kWouldHaveFollowed = 12;
  play.Step(kWouldHaveFollowed);
  EXPECT_FALSE(TheWorld().Any<obj_Solargon>());
}

TEST(SpaceLevel, BodiesFlyToWhereTheMapsPutThem) {
  Play play(InSector(PlayMode::Exploration, {2, 2}, kOpenSpace, 5000));
  // Long enough for them to have flown on from where the level placed them.
  constexpr int kFlownOn = 60;
  play.Step(kFlownOn);
  Random random;
  // Surveyed after the steps, since the bodies move with the game's time and the map has to show
  // the same moment as the level.
  const SectorDescription system = SurveySector(TheState(), {2, 2}, {}, random);
  int bodies = 0;
  // The nearest body to the place on the map must carry the same key and lie within 25 of it,
  // which rules out two bodies that have changed places. Moons are checked the same way, as they
  // are planets to the level too.
  const auto expectThere = [&](const PlanetDescription& body) {
    const obj_Planet& nearest = *TheWorld().Nearest<obj_Planet>(body.placed.position);
    EXPECT_EQ(nearest.coordenates, body.identity.coordenates);
    EXPECT_LT(Distance(nearest.Position(), body.placed.position), 25);
    ++bodies;
  };
  for (const PlanetDescription& planet : system.planets) {
    expectThere(planet);
    std::ranges::for_each(planet.moons, expectThere);
  }
  // Equal numbers show that the level holds no body that the map leaves out.
  EXPECT_EQ(TheWorld().Count<obj_Planet>(), bodies);
}

TEST(SpaceLevel, ACornerLeadsToTheDiagonalNeighbourWithEverythingThatFlies) {
  Play play(InSector(PlayMode::Exploration, {2, 2}));
  play.Step(kSettled);
  // Past the eastern border and past the one at low y at once. Leaving at low y leads to the
  // sector with the higher second number, and the ship comes in at the opposite corner.
  Ship().MoveTo({77600, 2400});
  auto& loot = TheWorld().Create<obj_MobPart>({77000, 2400});
  play.Step();
  EXPECT_EQ(TheState().CurrentSector(), (Sector{3, 3}));
  EXPECT_EQ(Ship().Position(), (Vec2{5000, 75000}));
  // The loot was 600 behind the ship and has to keep about that distance, so it is moved by the
  // same amount as the ship.
  EXPECT_NEAR(loot.DistanceTo(Ship()), 600, 100);
  EXPECT_LT(Ship().rUrivo.Get()->DistanceTo(Ship()), 100);
  EXPECT_EQ(TheWorld().Count<obj_Sun>(), 1);
}

TEST(SpaceLevel, WhatWasDoneInASectorLastsAcrossTheBorder) {
  const Sector sector = FindSector([](const SectorDescription& system) {
                          return system.satelliteState == SignalState::Ok && system.asteroidDensity > 0;
                        }).sector;
  Play play(InSector(PlayMode::Exploration, sector));
  play.Step(kSettled);
  EXPECT_TRUE(TheSpaceMarkers().crystalSignalPlanet.empty() && !TheSpaceMarkers().showArmy);

  TheWorld().First<obj_Satellite>()->hp = 0;
  // An exact binary fraction, so that it can be compared for equality after the return.
  TheWorld().First<obj_AsteroidField>()->density = 0.125;
  play.Step();
  const std::size_t revealed = TheSpaceMarkers().signalPlanet.size();
  EXPECT_GT(revealed, 0);
  // Shooting the satellite down reveals the army and the signals of planets, but not those of
  // chests.
  EXPECT_TRUE(TheSpaceMarkers().showArmy && TheSpaceMarkers().chestSignalPlanet.empty());

  LeaveAndReturn(play);
  ASSERT_EQ(TheState().CurrentSector(), sector);
  EXPECT_FALSE(TheWorld().Any<obj_Satellite>());
  EXPECT_EQ(TheWorld().First<obj_AsteroidField>()->density, 0.125);
  EXPECT_EQ(TheSpaceMarkers().signalPlanet.size(), revealed);
}

TEST(SpaceLevel, AHackedSatelliteBlowsItselfUpAndStaysHacked) {
  const Sector sector = FindSector([](const SectorDescription& system) {
                          return system.satelliteState == SignalState::Ok;
                        }).sector;
  Play play(InSector(PlayMode::Exploration, sector));
  play.Step(kSettled);
  obj_Satellite& satellite = *TheWorld().First<obj_Satellite>();
  // Does by hand what a finished hack does: the flag, the countdown, and then the satellite's own
  // response.
  satellite.hacked = true;
  StartSelfDestruct(satellite);
  satellite.OnHacked();
  // Its countdown is nearly over.
  play.Step(kCountdownFrames - 2);
  // Two frames are left on the countdown, so the reference is still good here. It is not used
  // again after the next steps.
  EXPECT_NEAR(satellite.DistanceTo(Sun()), 24000, 5);
  play.Step(kSettled);
  EXPECT_FALSE(TheWorld().Any<obj_Satellite>());
  EXPECT_EQ(TheState().ResearchOf(TechKind::Satellite).level, 1);
  ASSERT_TRUE(SecureSave());
  // The save must tell hacked from shot down, so the written text is read back and not just the
  // absence of the satellite.
  EXPECT_EQ(SaveOpen()->ReadText("map", "SatelliteState" + SystemKey(sector)), "hacked");

  LeaveAndReturn(play);
  ASSERT_EQ(TheState().CurrentSector(), sector);
  EXPECT_FALSE(TheWorld().Any<obj_Satellite>());
}

TEST(SpaceLevel, TheDarknessStopsASystemForGoodUnlessTheUnfadingFalls) {
  // The darkness comes eclipseDuration before the sun's eclipse, a few frames after the start.
  constexpr int kBeforeTheDark = 10;
  Play play(
      InSector(PlayMode::Darkness, {1, 0}, kOpenSpace, 450 * kSecond - eclipseDuration - kBeforeTheDark));
  play.Step(kSettled);
  EXPECT_FALSE(Sun().eclipse);
  play.Step(kBeforeTheDark);
  EXPECT_TRUE(Sun().eclipse);
  EXPECT_EQ(TheWorld().Count<obj_SpaceRodideroz>(), 1);
  for (const auto& planet : TheWorld().All<obj_Planet>()) EXPECT_TRUE(planet.eclipse && planet.speed == 0);
  // However far the clock has run on, the darkness does not pass in this mode. It takes
  // BreakDarkness to end it.
  Sun().timeToEclipse = -5000;
  play.Step(kSettle);
  EXPECT_TRUE(Sun().eclipse);

  Sun().timeToEclipse = 0;
  Sun().BreakDarkness();
  play.Step(kSettle);
  EXPECT_FALSE(Sun().eclipse || TheWorld().First<obj_Planet>()->eclipse);
  EXPECT_EQ(Sun().sprite, spr_Sun);
}

TEST(SpaceLevel, APassingEclipseBringsTwoFleetsAndNeitherOutlivesItsSun) {
  Play play(InSector(PlayMode::Exploration, {2, 2}));
  play.Step(kSettled);
  // Two frames from the last of the eclipse.
  constexpr int kToTheLast = 2;
  // An eclipse lasts until its clock falls below minus eclipseDuration. Two steps bring it exactly
  // there, with the sun still dark, and the third ends it.
  Sun().timeToEclipse = kToTheLast - eclipseDuration;
  play.Step(kToTheLast);
  EXPECT_TRUE(Sun().eclipse);
  play.Step();
  EXPECT_FALSE(Sun().eclipse);
  EXPECT_EQ(TheWorld().Count<obj_SpaceRodideroz>(), 2);
  LeaveAndReturn(play);
  // The way back builds a new sun for the sector, and fleets tied to the old one must not turn up
  // beside it.
  EXPECT_FALSE(TheWorld().Any<obj_SpaceRodideroz>());
}

TEST(SpaceLevel, ThereIsOnlyOneUnfading) {
  Play play(InSector(PlayMode::Darkness, {0, 0}));
  play.Step(kSettled);
  LeaveAndReturn(play);
  // Neither none nor two: the Unfading must survive the crossing, and entering its sector again
  // must not create a second one.
  EXPECT_EQ(TheWorld().Count<obj_UnfadingShip>(), 1);
}

TEST(SpaceLevel, ALitSunBurnsWhatComesTooNear) {
  Play play(InSector(PlayMode::Exploration, {2, 2}, kSectorCentre + Vec2{1500, 0}));
  auto& near = TheWorld().Create<obj_AliveParent>(kSectorCentre + Vec2{0, 500});
  near.hp = near.maxHp = 1000;
  // A second or so of burning.
  constexpr int kBurning = 25;
  play.Step(kBurning);
  const double left = near.hp;
  // About 10 points go in 25 frames. The tolerance leaves room for when the burning sets in.
  EXPECT_NEAR(left, 990, 3);
  // The body stays where it is and the ship moves off, yet the burning stops, so it depends on the
  // ship being near the sun.
  Ship().x += 1000;
  play.Step(kBurning);
  EXPECT_EQ(near.hp, left);
}

// Past the longest list that the loader takes, a dive links nothing more, or the link would be lost at the
// next start.
TEST(SpaceLevel, AWormholeSwallowsOthersButLinksToTheShip) {
  const Sector sector =
      FindSector([](const SectorDescription& system) { return system.wormhole.has_value(); }).sector;
  const Vec2 hole = DescribeSector(PlayMode::Exploration, sector).wormhole->position;
  // The first case has room for another link, the second starts with a full list.
  for (const int linked : {1, kLongestCharts}) {
    Play play(InSector(PlayMode::Exploration, sector, hole + Vec2{900, 0}));
    // The added links are blank, so a new one can be told by its sector, and in the full list the
    // last must still be blank after the dive.
    TheState().linked.resize(linked);
    const Handle<obj_AliveParent> flotsam = &TheWorld().Create<obj_AliveParent>(hole + Vec2{200, 0});
    // The wormhole takes the flotsam without leaving the room or adding a link. Only the ship's
    // dive does both.
    ASSERT_TRUE(play.StepUntil([&] { return !flotsam.IsThere(); }));

    Ship().MoveTo(hole + Vec2{250, 0});
    ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_SectorMap); }));
    ASSERT_EQ(std::ssize(TheState().linked), std::min(linked + 1, kLongestCharts));
    EXPECT_EQ(TheState().linked.back().sector, linked == 1 ? sector : Sector{});
    TheWorld().GoTo(rm_Space);
    constexpr int kBack = 3;
    play.Step(kBack);
    EXPECT_TRUE(TheWorld().First<obj_WormHole>()->inverted);
  }
}

TEST(SpaceLevel, ACrowdOfCarcassesCallsTheLeviatron) {
  Play play(InSector(PlayMode::Exploration, {2, 2}));
  // One carcass more than the bait, so that the limit is passed whether or not the limit itself
  // counts.
  for (int i = 0; i < obj_SpaceController::kLeviatronBait + 1; ++i)
    TheWorld().Create<obj_MobPart>(kOpenSpace + Vec2{0, 900});
  // It is called at the controller's next look at the carcasses, which comes after the first of these.
  constexpr int kNotYet = 25;
  play.Step(kNotYet);
  EXPECT_FALSE(TheWorld().Any<obj_Leviatron>());
  play.Step(kSettled);
  EXPECT_TRUE(TheWorld().Any<obj_Leviatron>());
}

}  // namespace
}  // namespace kelvoran
