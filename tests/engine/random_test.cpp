/*
 * Pins the generator's exact output, its spread over neighbouring seeds, its bounds and the number
 * of values each draw uses up, and checks that clock seeds differ. Results depend on the order of
 * draws from one Random.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// If this fails, every saved game has lost its worlds. Mend the generator, never the table.
TEST(Random, IsFrozen) {
  struct Row {
    double seed;
    double real;
    int whole;
    int between;
  };
  const Row rows[] = {
      {0.0, 0.8833108082136426, 431528, -474},
      {1.0, 0.829119319465726, 703580, 492},
      {123456.789, 0.3337742801019946, 838151, 257},
      {-240000000000.0, 0.5093554622204465, 9532, 471},
  };
  for (const Row& row : rows) {
    // One generator serves all three draws, so the columns hold only in this order.
    Random random(row.seed);
    EXPECT_EQ(random.Real(1), row.real);
    EXPECT_EQ(random.Whole(1000000), row.whole);
    EXPECT_EQ(random.Whole(-500, 500), row.between);
  }
  // -0.0 equals 0.0 but has other bits, and still has to seed the same sequence.
  EXPECT_EQ(Random(-0.0).Real(1), rows[0].real);
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  for (const double stride : {1.0, 0.001}) {
    std::array<int, 16> pairs{};
    for (int i = 0; i < 3200; ++i) {
      const int first = Random(5e8 + i * stride).Whole(3);
      const int second = Random(5e8 + (i + 1) * stride).Whole(3);
      // Whole(3) gives 0 to 3, so each pair has its own cell of 16, and 3200 / 16 = 200 are
      // expected in each. Related draws would crowd into a few cells.
      ++pairs.at(first * 4 + second);
    }
    for (const int count : pairs) EXPECT_NEAR(count, 200, 60);
  }
}

// These five draws have one possible result each, yet each must use up a value; otherwise changing
// a bound would shift every later draw.
TEST(Random, EveryDrawTakesOneValueWhateverItsBounds) {
  Random mixed(7);
  mixed.Real(0);
  mixed.Real(3, 3);
  mixed.Whole(0.5);
  mixed.Whole(4, 4);
  mixed.Pick({1});
  Random plain(7);
  for (int i = 0; i < 5; ++i) plain.Real(1);
  EXPECT_EQ(mixed.Real(1), plain.Real(1));
}

TEST(Random, WholeDrawsReachBothEnds) {
  Random random;
  std::set<int> upTo;
  std::set<int> between;
  for (int i = 0; i < 200; ++i) {
    // The bound 2.9 is cut to 2, which can itself be drawn.
    upTo.insert(random.Whole(2.9));
    between.insert(random.Whole(-1, 1));
  }
  EXPECT_EQ(upTo, (std::set{0, 1, 2}));
  EXPECT_EQ(between, (std::set{-1, 0, 1}));
}

TEST(SeedSource, NeverRepeats) {
  ClockSeedSource clock;
  std::set<double> seeds;
  for (int i = 0; i < 1000; ++i) seeds.insert(clock.NextSeed());
  EXPECT_EQ(seeds.size(), 1000U);
}

}  // namespace
}  // namespace engine
