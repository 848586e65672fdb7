/*
 * Checks what a galaxy's seed and a sector's coordinates turn into: exact summaries for known
 * seeds, odds and spacing over thousands of sectors, and special rules for the origin and the
 * first sector. GenerateSector rolls the system, and ApplySavedChanges lays a save over that roll.
 * PlaceSector then puts the bodies where they stand at a given time, so it has to run before the
 * placed values are read.
 */
#include "worldgen/sector.h"

#include <gtest/gtest.h>

#include <sstream>

#include "worldgen/orrery.h"

namespace kelvoran {
namespace {

SectorDescription Generate(const Galaxy& galaxy, Sector sector) {
  Random random;
  return GenerateSector(galaxy, sector, random);
}

// In "D10@9595+2@296" a planet whose type begins with D, of size 10, orbits at 9595 and has a moon
// of index 2 at 296.
std::string Summary(const SectorDescription& system) {
  std::ostringstream text;
  if (system.wormhole) text << "hole " << RoundToInt(system.wormhole->position.x) << ", ";
  text << ToText(system.satelliteState) << ' ' << ToText(system.convoyState) << ' '
       << ShownNumber(system.mineDensity) << ' ' << ShownNumber(system.asteroidDensity) << ", rings "
       << RoundToInt(system.mineRing.innerRadius) << ' ' << RoundToInt(system.asteroidRing.innerRadius)
       << ", eclipse " << ShownNumber(system.sun.eclipseMoment) << ' '
       << RoundToInt(system.sun.angleWhenEclipse);
  for (const PlanetDescription& planet : system.planets) {
    text << ", " << ToText(planet.identity.type).front() << planet.identity.size << '@'
         << RoundToInt(planet.dist);
    for (const PlanetDescription& moon : planet.moons)
      text << '+' << *moon.moonIndex << '@' << RoundToInt(moon.dist);
  }
  return text.str();
}

// Saved games hold only their seed: if this fails, every one of them has changed.
TEST(Sector, KnownSeedsGiveKnownSystems) {
  EXPECT_EQ(Summary(Generate({.SEED = 1000}, {0, 0})),
            "hole 53317, none none 0 0, rings 10154 9531, eclipse 0 0, I9@1955, I5@4183, I7@5412, D10@6987, "
            "D10@9595+2@296, D9@11727, J6@13038, J5@14034+1@213, V9@14851, D7@16398+1@234");
  EXPECT_EQ(Summary(Generate({.SEED = 1000}, {-3, 4})),
            "none none 0 1.44, rings 9488 6171, eclipse 54000 127, V11@1437+1@323, I11@3550, D5@5094, "
            "J7@5879+1@251, I9@7011, D9@8784, J11@10639, I7@11938+1@256, D8@13496, D11@16009, I8@18534");
  EXPECT_EQ(Summary(Generate({.SEED = 4711.25, .mode = PlayMode::Exploration}, {2, -7})),
            "none none 0.80 0, rings 7001 2247, eclipse 194396866485 221, J10@1815, D9@3603, V10@4812, "
            "V5@6277, V8@7952, D10@9688, V11@11114+2@335, D5@12459, I9@13741, I6@14724, D7@16219, D8@18375");
}

TEST(Sector, ContentsComeAtTheirOddsAndPlanetsKeepToTheirBands) {
  constexpr int kSectors = 3000;
  double wormholes = 0;
  double satellites = 0;
  double unguardedMines = 0;
  for (int x = 1; x <= kSectors; ++x) {
    const SectorDescription system = Generate({.SEED = 77}, {x, 5});
    const bool satellite = system.satelliteState == SignalState::Ok;
    wormholes += system.wormhole.has_value();
    satellites += satellite;
    // Mines beside a satellite that is Ok are left out, and the division below leaves out those
    // sectors too: of some 1500 others, about 500 should have mines.
    unguardedMines += !satellite && system.mineDensity > 0;
    // Starts as though a planet lay at 500, so the first one, at scale 1, may come no nearer than
    // 1000.
    double last = 500;
    for (const PlanetDescription& planet : system.planets) {
      ASSERT_GE(planet.dist - last, 500 * planet.scale);
      // The check also moves last on to this planet, ready for the next one's gap; the macro
      // evaluates its argument once.
      ASSERT_LT(last = planet.dist, kSystemLimit);
    }
  }
  // Over 3000 sectors the standard error of a share of one third is about 0.009, so 0.03 leaves
  // room for more than three of them. The mines get 0.04 because about half the sectors count
  // there.
  EXPECT_NEAR(wormholes / kSectors, 1.0 / 3, 0.03);
  EXPECT_NEAR(satellites / kSectors, 0.5, 0.03);
  EXPECT_NEAR(unguardedMines / (kSectors - satellites), 1.0 / 3, 0.04);
}

TEST(Sector, TheOriginIsEmptyExceptForExplorersAndTheFirstSectorIsLinked) {
  bool explorersFindSomething = false;
  for (double seed = 1; seed < 20; ++seed) {
    const Galaxy assault{.SEED = seed, .mode = PlayMode::Assault, .firstSector = {100, 0}};
    const SectorDescription origin = Generate(assault, {0, 0});
    EXPECT_EQ(origin.satelliteState, SignalState::None);
    EXPECT_EQ(origin.convoyState, ConvoyState::None);
    EXPECT_EQ(origin.mineDensity + origin.asteroidDensity, 0);
    EXPECT_FALSE(origin.unfading || (origin.wormhole && origin.wormhole->inverted));
    // value() throws when there is no wormhole, which fails the test as well.
    EXPECT_TRUE(Generate(assault, {100, 0}).wormhole.value().inverted);
    // A single explorer's origin may roll no mines, so one of the 19 seeds is enough.
    explorersFindSomething |= Generate({.SEED = seed, .mode = PlayMode::Exploration}, {0, 0}).mineDensity > 0;
  }
  EXPECT_TRUE(explorersFindSomething);
}

TEST(Sector, SavedChangesLieOverTheRollAndMoveNothing) {
  SectorDescription system = Generate({.SEED = 1000}, {-3, 4});
  const PlanetDescription before = system.planets.at(0);
  engine::IniDocument save;
  save.WriteText("map", "SatelliteState-3,4,0", "hacked");
  save.WriteText("map", "ConvoyState-3,4,0", "destroyed");
  save.WriteNumber("map", "FieldDensity-3,4,0", 0.25);
  save.WriteNumber("map", "CrystalDeposit-3,4,0,1,-4", 0.5);
  // Far more opened than could be left: the count has to stop at 0 rather than go below.
  save.WriteNumber("map", "PlanetChestOpenTotal-3,4,0,1,-4", 99);
  ApplySavedChanges(system, save);

  EXPECT_EQ(system.convoyState, ConvoyState::Destroyed);
  // The roll gave 1.44, as the known summary of this sector shows.
  EXPECT_EQ(system.asteroidDensity, 0.25);
  const PlanetDescription& planet = system.planets.at(0);
  // The state was saved for the sector, yet it has to reach the planet's identity, too.
  EXPECT_EQ(planet.identity.satelliteState, SignalState::Hacked);
  EXPECT_EQ(planet.fill.crystalDeposit, 0);
  EXPECT_EQ(planet.fill.chestSignal, 0);
  EXPECT_EQ(planet.fill.mineDensity, before.fill.mineDensity);
}

TEST(Sector, PlanetsFlyToWhereALaterVisitFindsThem) {
  SectorDescription system = Generate({.SEED = 1000}, {-3, 4});
  PlaceSector(system, 1000);
  // Copied, since the next call places the same planets anew.
  const std::vector<PlanetDescription> earlier = system.planets;
  PlaceSector(system, 3000);
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    Vec2 position = earlier[i].placed.position;
    double direction = 0;
    // One turn serves a planet for its whole flight, and Steer is asked before each step, from the
    // spot reached so far. The 2000 frames match the time between the two placings, 3000 - 1000.
    OrbitTurn turn;
    for (int frame = 0; frame < 2000; ++frame) {
      direction = turn.Steer(direction, position, kSectorCentre);
      position += Polar(earlier[i].placed.speed, direction);
    }
    EXPECT_LT(Distance(position, system.planets[i].placed.position), 10);
  }
}

TEST(Sector, TheDarknessStopsThePlanetsFacingItsSourceUntilTheUnfadingDies) {
  SectorDescription system = Generate({.SEED = 1000}, {0, 10});
  PlaceSector(system, 10 * 450 * kSecond);
  EXPECT_TRUE(system.sun.placed.eclipse);
  for (const PlanetDescription& planet : system.planets) {
    EXPECT_TRUE(planet.placed.eclipse && planet.placed.speed == 0);
    // The direction is worked out again from the position, so it may be off by rounding.
    EXPECT_NEAR(Direction(kSectorCentre, planet.placed.position), 270, 1e-6);
  }
  system = Generate({.SEED = 1000, .UnfadingDead = true}, {0, 10});
  PlaceSector(system, 1e6);
  EXPECT_FALSE(system.sun.placed.eclipse || system.planets.at(0).placed.eclipse);
}

}  // namespace
}  // namespace kelvoran
