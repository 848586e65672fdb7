/*
 * Checks that a planet's seed, size and biome keep giving the same surface, and that a save's
 * changes lie over it without moving what is left. Generate makes a layout and Contents fills one
 * square of it, so the tests can look at whole layouts or at the same square before and after
 * ApplySavedChanges. The last test goes from a surveyed sector through a GameState to SurveyPlanet
 * instead.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "worldgen/sector.h"
#include "worldgen/square_contents.h"

namespace kelvoran {
namespace {

PlanetLayout Generate(double seed, int size, Biome type) {
  Random random;
  // The save test below builds its keys on these coordenates.
  return GeneratePlanet({.seed = seed, .size = size, .type = type, .coordenates = "3,-2,0,1,-4"}, random);
}

SquareContents Contents(const PlanetLayout& layout, Square square) {
  Random random;
  return GenerateSquare(layout, square, random);
}

// The first planet that has something of everything.
PlanetLayout RichPlanet() {
  // The search has no upper end and relies on a suitable seed turning up; the first is 16, as the
  // known summary below shows.
  for (double seed = 1;; ++seed) {
    PlanetLayout layout = Generate(seed, 7, Biome::Ice);
    // The save test uses up the first chunk and compares the second, so one chunk would not do.
    if (layout.signalSquare && layout.chunks.size() > 1 && !layout.pods.empty() && !layout.chests.empty())
      return layout;
  }
}

// The three digits are flags, so "1319.5: 010 0 m33 m32@1,-1 2/2 30" is a green planet of mine
// density 0 with creatures 33 and 32, one mine field or pod at 1,-1, and two rocks and two bushes
// in the sampled square, the last rock at angle 30.
std::string Summary(const PlanetLayout& layout) {
  std::ostringstream text;
  const auto at = [&](Square square) { text << '@' << square.x << ',' << square.y; };
  text << layout.seed << ": " << layout.meteorites << layout.green << layout.rocky << ' '
       << ShownNumber(layout.mineDensity);
  for (const CreatureKind kind : layout.randomMob) text << " m" << static_cast<int>(kind);
  for (const CrystalChunk& chunk : layout.chunks) {
    text << " c" << chunk.crystalAmmount;
    at(chunk.square);
  }
  for (const MineFieldSite& field : layout.mineFields) at(field.square);
  for (const Site& pod : layout.pods) at(pod.square);
  const SquareContents contents = Contents(layout, {2, -1});
  text << ' ' << contents.rocks.size() << '/' << contents.bushes.size();
  if (!contents.rocks.empty()) text << ' ' << RoundToInt(contents.rocks.back().angle);
  return text.str();
}

// Saved games hold only their seed: if this fails, every one of them has changed.
TEST(Planet, KnownSeedsGiveKnownPlanets) {
  EXPECT_EQ(Summary(RichPlanet()),
            "16: 000 0 m40 m43 m48 c4@6,-3 c1@4,3@-7,-7@6,2@-6,5@3,-6@-6,-3@-3,-6 16/8 99");
  EXPECT_EQ(Summary(Generate(1319.5, 3, Biome::Desert)), "1319.5: 010 0 m33 m32@1,-1 2/2 30");
  EXPECT_EQ(Summary(Generate(20, 11, Biome::Jungle)),
            "20: 000 0 m44 m33 m41 m52 m51 c6@1,7 c1@10,1@10,6@-5,9@-2,-8@4,-5@6,-9@11,10 0/0");
}

TEST(Planet, ChunksAddUpAndTheLandingSquareStaysClear) {
  for (int seed = 0; seed < 500; ++seed) {
    // Sizes run from 3 to 11 and start again: seed 8 gives 11, seed 9 gives 3.
    const PlanetLayout layout = Generate(seed, 3 + seed % 9, Biome::Volcanic);
    int units = 0;
    for (const CrystalChunk& chunk : layout.chunks) units += chunk.crystalAmmount;
    ASSERT_EQ(units, layout.baseCrystalDeposit);
    ASSERT_LE(units, 2 * layout.size);
    const SquareContents landing = Contents(layout, {0, 0});
    ASSERT_TRUE(landing.chunks.empty() && landing.pods.empty() && landing.mineFields.empty());
    for (const SceneryPiece& rock : landing.rocks) ASSERT_GT(engine::Length(rock.offset), 250);
  }
}

TEST(Planet, WhatIsUsedUpGoesAndTheRestStaysPut) {
  const PlanetLayout fresh = RichPlanet();
  const PlaceKey& key = fresh.coordenates;
  engine::IniDocument save;
  // One character stands for each chunk, in order: 0 takes the first away, 1 leaves the second.
  save.WriteText("map", "CrystalString" + key, "01");
  save.WriteText("map", "PlanetSignal" + key, "hacked");
  save.WriteNumber("map", "PlanetDistressSignal" + key + ",0", 1);
  save.WriteNumber("map", "PlanetChestOpen" + key + ",0", 1);
  save.WriteText("map", "PlanetMineFieldState" + SquareKey(key, fresh.chests[0].square), "destroyed");
  PlanetLayout worn = fresh;
  ApplySavedChanges(worn, save);

  // The square follows the planet's key with no comma between, so -4 and 2 run together as -42.
  // Saves are looked up by this text.
  EXPECT_EQ(SquareKey(key, {2, -1}), "3,-2,0,1,-42,-1");
  EXPECT_TRUE(Contents(fresh, *fresh.signalSquare).station);
  const SquareContents station = Contents(worn, *fresh.signalSquare);
  EXPECT_TRUE(!station.station && station.mineFields.empty());
  EXPECT_TRUE(Contents(worn, fresh.pods[0].square).pods.empty());
  EXPECT_TRUE(Contents(worn, fresh.chunks[0].square).chunks.empty());
  EXPECT_EQ(Contents(worn, fresh.chunks[1].square).chunks.at(0).amount,
            Contents(fresh, fresh.chunks[1].square).chunks.at(0).amount);
  const SquareContents chest = Contents(worn, fresh.chests[0].square);
  // Unlike a pod, an opened chest stays in its square and is marked used.
  EXPECT_TRUE(worn.chests[0].used && !chest.chests.empty() && chest.mineFields.empty());
}

TEST(Planet, TheSurfaceHoldsWhatSpaceSawWhateverTheLandingFound) {
  GameState state;
  state.SEED = 99;
  state.GameMode = PlayMode::Assault;
  state.SectorX = 20;
  state.PlanetMeteorites = 0.75;
  Random random;
  for (const PlanetDescription& planet : SurveySector(state, {20, 0}, {}, random).planets) {
    // Beside the sector set above, these fields are what the state holds of the planet, so its
    // fill has to come out again from them.
    state.ShipPlanetSeed = planet.identity.seed;
    state.PlanetSize = planet.identity.size;
    state.PlanetSatelliteState = planet.identity.satelliteState;
    const PlanetLayout layout = SurveyPlanet(state, {}, random);
    EXPECT_EQ(layout.signal, planet.fill.signal);
    EXPECT_EQ(layout.mineDensity, planet.fill.mineDensity);
    EXPECT_EQ(std::ssize(layout.chests), planet.fill.chestSignal);
    EXPECT_EQ(layout.asteroidDensity, planet.fill.asteroidDensity + 0.75);
  }
}

}  // namespace
}  // namespace kelvoran
