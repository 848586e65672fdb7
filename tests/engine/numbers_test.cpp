/*
 * Checks how numbers round, how they read as display text, and how they are stored so that parsing
 * gives back the identical double. The tests share no state and pass literal inputs to free
 * functions.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Numbers, RoundHalfToEvenAndSaturate) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  // Too large for an int, so the result is clamped to the largest one; NaN has no nearest whole
  // number and gives 0.
  EXPECT_EQ(RoundToInt(2.4e11), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Numbers, AreShownWholeOrWithTwoDecimals) {
  // A value that rounds to zero hundredths loses its minus sign, and (0.1 + 0.2) * 10, which lands
  // just above 3, still counts as whole.
  const std::pair<double, const char*> cases[] = {{3, "3"},
                                                  {-0.0, "0"},
                                                  {2.5, "2.50"},
                                                  {-0.001, "0.00"},
                                                  {-1.239, "-1.24"},
                                                  {(0.1 + 0.2) * 10, "3"},
                                                  {2.4e11, "240000000000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ShownNumber(value), text);
}

TEST(Numbers, AreStoredShortAndReadBackExactly) {
  EXPECT_EQ(StoredNumber(0.1), "0.1");
  EXPECT_EQ(StoredNumber(100000), "100000");
  EXPECT_EQ(StoredNumber(-0.0), "0");
  for (const double value : {1.0 / 3, 2.4e11 + 0.001, -1e-300, std::numeric_limits<double>::max()}) {
    EXPECT_EQ(ParseNumber(StoredNumber(value)), value);
  }
  // "1e999" is well formed but beyond a double, so it is refused rather than read as infinity.
  for (const char* text : {"", "1,5", "12x", "nan", "inf", "1e999", "-"})
    EXPECT_FALSE(ParseNumber(text)) << text;
}

}  // namespace
}  // namespace engine
