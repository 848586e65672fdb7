/*
 * Checks how a planet fills, empties, wraps and is saved as the character moves over it. Tests of
 * the level build a Surface, which starts a game full of Dummy creatures, then step frames and
 * read the world, the state or the save. Special conditions go in through the prepare function,
 * which sets the state before the level is up. Where a second game follows, saved texts or a state
 * flag carry the outcome into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "actors/droid/droid.h"
#include "actors/terrain/obstacles.h"
#include "core/saves/save_game.h"
#include "core/saves/secure_save.h"
#include "planet/level/planet_markers.h"
#include "planet/player/landed_ship.h"
#include "surface.h"

namespace kelvoran {
namespace {

// Each rock's place, measured from `origin`, and its angle.
std::multiset<std::array<int, 3>> Rocks(Vec2 origin) {
  // The multiset makes the order of the rocks irrelevant but keeps duplicates, and rounding
  // absorbs the floating-point drift that wraps can add.
  std::multiset<std::array<int, 3>> rocks;
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    rocks.insert({RoundToInt(rock.x - origin.x), RoundToInt(rock.y - origin.y), RoundToInt(rock.angle)});
  }
  return rocks;
}

int CountOf(CreatureKind kind) {
  int count = 0;
  for (const Dummy& dummy : TheWorld().All<Dummy>()) count += dummy.kind == kind;
  return count;
}

TEST(SquareWindow, LagsAtBordersAndWrapsAtTheEdge) {
  const Vec2 edge = Square{3, 0}.Centre();
  SquareWindow window(3, edge);
  EXPECT_EQ(window.Follow(edge).fresh.size(), 9U);
  // Seven squares span 10500, so a side is 1500 and the border lies 750 from the centre. At 900
  // the character is 150 past it and the window still holds; 901 moves it.
  EXPECT_TRUE(window.Follow(edge + Vec2{900, -900}).fresh.empty());

  const SquareWindow::Move move = window.Follow(edge + Vec2{901, -901});
  EXPECT_EQ(move.wrap, (Vec2{-10500, 0}));
  EXPECT_EQ(window.PlayerSquare(), (Square{-3, -1}));
  // A diagonal move keeps 2 by 2 squares, so 9 - 4 = 5 are new. West of square -3 comes -4, which
  // is square 3 again: the wrapped square says which one it is, the unwrapped centre says where it
  // lies.
  ASSERT_EQ(move.fresh.size(), 5U);
  EXPECT_EQ(move.fresh.front().square, (Square{3, -2}));
  EXPECT_EQ(move.fresh.front().centre, (Square{-4, -2}.Centre()));
  EXPECT_TRUE(window.Follow(edge + Vec2{700, -700} + move.wrap).fresh.empty());
}

TEST(PlanetLevel, AWalkRoundThePlanetEndsAtTheShipAmongTheSameRocks) {
  Surface surface([](GameState& state) { state.PlanetSize = 3; });
  obj_Player& character = Surface::Character();
  EXPECT_FALSE(Surface::Level().blackScreen);
  const auto home = Rocks(kPlanetCentre);
  ASSERT_FALSE(home.empty());

  // Rocks must not stop the character, as the strides have to add up: 105 times 100 is 10500, one
  // full turn and so one wrap.
  character.solid = false;
  int wraps = 0;
  for (int stride = 0; stride < 105; ++stride) {
    character.x += 100;
    // Taken after the stride but before the frame. When the frame wraps, rocks, background,
    // creatures and their homes must shift by exactly as much as the character, or one of the
    // differences below changes.
    const Vec2 before = character.Position();
    const auto* rock = TheWorld().Nearest<obj_CircularObstacle>(before);
    const Vec2 toRock = rock->Position() - before;
    const Vec2 onGround = before - TheWorld().CurrentScenery().backgrounds[0].offset;
    auto& creature = TheWorld().Create<Dummy>(before + Vec2{0, 300}, CreatureKind::Frock);
    surface.Step();

    wraps += character.x < before.x;
    ASSERT_LT(Distance(rock->Position() - character.Position(), toRock), 0.001);
    ASSERT_EQ(character.Position() - TheWorld().CurrentScenery().backgrounds[0].offset, onGround);
    ASSERT_EQ(creature.Home(), character.Position() + (Vec2{0, 300}));
    ASSERT_LT(character.DistanceTo(*character.rUrivo.Get()), 500);
  }
  EXPECT_EQ(wraps, 1);
  EXPECT_EQ(character.Position(), TheStage().LandedShip.Get()->Position());
  EXPECT_EQ(Rocks(kPlanetCentre), home);
  for (const Dummy& dummy : TheWorld().All<Dummy>()) EXPECT_LT(dummy.DistanceTo(character), 3500);

  const PlanetMarkers markers = ThePlanetMarkers();
  // Half the width is 5250: x is 1 past it, so the copy a width to the east is nearer, while y is
  // exactly at it and stays.
  EXPECT_EQ(markers.NearestCopy({0, 0}, {5251, -5250}), (Vec2{10500, 0}));
}

TEST(PlanetLevel, AnArrivalReadsTheEclipse) {
  const struct {
    PlayMode mode;
    bool UnfadingDead;
    double eclipseTime;
    bool eclipse;
    bool allDead;
  } cases[] = {
      {PlayMode::Darkness, false, 2000, false, false}, {PlayMode::Exploration, false, 359, true, false},
      {PlayMode::Darkness, false, -1350, true, false}, {PlayMode::Darkness, false, -3000, true, true},
      {PlayMode::Darkness, true, -3000, false, false}, {PlayMode::Exploration, false, -3000, false, false},
  };
  // Each row is a new game. An eclipse 359 ahead already counts, one 2000 ahead does not. At -3000
  // it is over in Exploration, while Darkness keeps it and turns all wildlife into ghosts, unless
  // UnfadingDead is set.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.eclipseTime);
    const Surface surface(
        [&](GameState& state) {
          state.UnfadingDead = row.UnfadingDead;
          state.SunTimeToEclipse = state.Time + row.eclipseTime;
          SaveOpen()->WriteNumber("map", "PlanetSpawn" + state.PlanetCoordenates, 60);
        },
        {.mode = row.mode});
    EXPECT_EQ(Surface::Level().eclipse, row.eclipse);
    EXPECT_EQ(Surface::Level().allDead, row.allDead);
    EXPECT_EQ(CountOf(CreatureKind::Rodideroz), row.eclipse ? 5 : 0);

    int ghosts = 0;
    for (const Dummy& dummy : TheWorld().All<Dummy>()) ghosts += dummy.haunted;
    const int wildlife = TheWorld().Count<Dummy>() - CountOf(CreatureKind::Rodideroz);
    // Without this floor, no ghosts among no wildlife would pass for a planet where all are dead.
    ASSERT_GE(wildlife, 18);
    EXPECT_EQ(ghosts == wildlife, row.allDead);
    EXPECT_EQ(ghosts > 0, row.eclipse && row.eclipseTime < 0);
  }
}

TEST(PlanetLevel, AFallenRodiderozBeamsInAgain) {
  // Surface sets Time to 1, so an eclipse due at 0 has begun on arrival. Clearing the dummies then
  // stands for the fall of the Rodideroz.
  Surface surface([](GameState& state) { state.SunTimeToEclipse = 0; });
  TheWorld().RemoveAll<Dummy>();
  // Long enough for the eclipse to have brought the Rodideroz.
  constexpr int kCome = 100;
  surface.Step(kCome);
  EXPECT_EQ(CountOf(CreatureKind::Rodideroz), 5);
  for (const Dummy& dummy : TheWorld().All<Dummy>()) {
    EXPECT_EQ(dummy.beaming, dummy.kind == CreatureKind::Rodideroz);
  }
}

TEST(PlanetLevel, ASolargonFollowsTheShipDownAndIsStillThereNextTime) {
  {
    Surface surface([](GameState& state) { state.SolargonLanding = true; });
    EXPECT_EQ(CountOf(CreatureKind::SolargonPlanet), 0);
    // Long enough for it to have landed.
    constexpr int kLanded = 192;
    surface.Step(kLanded);
    EXPECT_EQ(CountOf(CreatureKind::SolargonPlanet), 1);
    EXPECT_TRUE(TheState().SolargonOnPlanet && !TheState().SolargonLanding);
  }
  // No landing this time: the flag alone must put the creature there on arrival.
  const Surface surface([](GameState& state) { state.SolargonOnPlanet = true; });
  EXPECT_EQ(CountOf(CreatureKind::SolargonPlanet), 1);
}

TEST(PlanetLevel, AHuntedOutPlanetStaysQuiet) {
  SlotTexts texts;
  {
    const Surface surface;
    Surface::Level().ThinOut(490);
    ASSERT_TRUE(SecureSave());
    texts = TheGame().saves->ToTexts();
  }
  Surface surface({}, {.texts = texts});
  EXPECT_EQ(Surface::Level().spawnProv, 0);
  surface.TravelTo(Square{3, 0}.Centre());
  EXPECT_EQ(TheWorld().Count<Dummy>(), CountOf(CreatureKind::SolargonPlanet));
}

TEST(PlanetLevel, ALandingAndATakeOffCarryTheVisitsChangesIntoTheSave) {
  Surface surface([](GameState& state) { state.PositionPlayer = true; });
  ASSERT_FALSE(Surface::Character().IsInPlay());
  ASSERT_TRUE(surface.StepUntil([] { return Surface::Character().IsInPlay(); }));
  surface.Step();
  Surface::Level().ThinOut(70);
  // Built now, because the level it is read from is gone once the room is space.
  const PlaceKey key = "PlanetSpawn" + Surface::Level().layout.coordenates;

  TheWorld().First<obj_LandedShip>()->StartTakeOff();
  // A take-off is over well within twenty seconds.
  ASSERT_TRUE(surface.StepUntil([] { return InRoom(rm_Space); }, 20 * kSecond));
  FlushChangeLists();
  EXPECT_EQ(SaveOpen()->ReadNumber("map", key), 6);
}

TEST(PlanetLevel, BehindTheTitleThePlayerSleepsAndTheSquaresAreFull) {
  Surface surface([](GameState& /*state*/) { TheStage().OnTitleScreen = true; });
  surface.Step(2 * kSecond);
  EXPECT_FALSE(Surface::Character().IsInPlay() || TheStage().MainrUrivo.IsInPlay() ||
               TheStage().LandedShip.IsInPlay());
  EXPECT_GE(TheWorld().Count<Dummy>(), 18);
}

TEST(PlanetSpawning, PacksKeepToTheirBudgetAndOffTheRocks) {
  const Surface surface({}, {.mode = PlayMode::Training});
  const Wildlife wildlife{.randomMob = Surface::Level().layout.randomMob, .tierIncreaseProv = 1};
  int total = 0;
  for (int pack = 0; pack < 200; ++pack) {
    TheWorld().RemoveAll<Dummy>();
    SpawnRandomMobPlanet(wildlife, kPlanetCentre, false, 7);
    ASSERT_GE(TheWorld().Count<Dummy>(), 1);
    ASSERT_LE(TheWorld().Count<Dummy>(), 7);
    for (const Dummy& dummy : TheWorld().All<Dummy>()) {
      ++total;
      ASSERT_EQ(dummy.maxHp, 2);
      ASSERT_GT(dummy.EdgeDistanceTo(*TheWorld().Nearest<obj_CircularObstacle>(dummy.Position())), 0);
    }
  }
  // An average of 3.5 over 200 packs is 700 creatures; totals from 620 to 780 pass.
  EXPECT_NEAR(total / 200.0, 3.5, 0.4);

  TheWorld().RemoveAll<Dummy>();
  SpawnRandomMobPlanetRoaming(wildlife, kPlanetCentre, false, 1);
  const Dummy& migrant = *TheWorld().First<Dummy>();
  EXPECT_GE(Distance(migrant.Position(), kPlanetCentre), 1200);
  EXPECT_LT(AngleBetween(Direction({}, migrant.roamingSpeed), Direction(migrant.Home(), kPlanetCentre)), 10);
}

// A pack grows while its draw is at most the bound, so a draw of exactly the bound grows it too. This seed's
// second draw is exactly three quarters of its range: the first picks the kind, the second is the pack's.
TEST(PlanetSpawning, ADrawOfExactlyTheBoundGrowsThePack) {
  constexpr double kBoundOnSecondDraw = 2261974875154255.0;
  Random probe(kBoundOnSecondDraw);
  probe.Real(1);
  ASSERT_EQ(probe.Real(kPackDraw), kPackGrowsUpTo);
  EXPECT_FALSE(PackGrows(std::nextafter(kPackGrowsUpTo, kPackDraw)));

  const Surface surface;
  const Wildlife wildlife{.randomMob = Surface::Level().layout.randomMob};
  TheWorld().RemoveAll<Dummy>();
  // Seeded after the landing and right before the spawn, since any draw in between would move the
  // wanted value out of second place.
  TheRandom().Seed(kBoundOnSecondDraw);
  SpawnRandomMobPlanet(wildlife, kPlanetCentre, false, 2);
  EXPECT_EQ(TheWorld().Count<Dummy>(), 2);
}

}  // namespace
}  // namespace kelvoran
