/*
 * Checks the rules for buying and forgetting ability levels by calling the functions straight on a
 * Skills value, with no world or screen running. A purchase touches the points left, the ability's
 * count and, for some abilities, the cases, so the tests look at all three after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "progression/abilities/skills.h"

namespace kelvoran {
namespace {

using enum AbilityId;

TEST(SkillsRules, EachLevelCostsALittleMoreWithNoEnd) {
  const int firstTen[] = {1, 3, 5, 7, 8, 10, 12, 14, 15, 17};
  int total = 0;
  for (int level = 0; level < 10; ++level) {
    EXPECT_EQ(LevelPrice(level), firstTen[level]) << level;
    total += LevelPrice(level);
  }
  EXPECT_EQ(total, 92);
  EXPECT_EQ(LevelPrice(19), 35);
}

// Cases fill from the highest index down: Bomb gets 9 and Heal 8, and Bomb's second level adds no
// case. Speed takes none, which leaves 8 of the 10 empty.
TEST(SkillsRules, AFirstActiveLevelTakesTheLastFreeCaseOnce) {
  Skills skills;
  skills.PointsLeft = skills.PlayerPower = 100;
  ASSERT_TRUE(BuyLevel(skills, Bomb, 0));
  ASSERT_TRUE(BuyLevel(skills, Heal, 0));
  ASSERT_TRUE(BuyLevel(skills, Bomb, 1));
  ASSERT_TRUE(BuyLevel(skills, Speed, 0));
  EXPECT_EQ(skills.AbilityCaseIndex[9], Bomb);
  EXPECT_EQ(skills.AbilityCaseIndex[8], Heal);
  EXPECT_EQ(std::ranges::count(skills.AbilityCaseIndex, std::optional<AbilityId>{}), 8);
  EXPECT_EQ(skills.AbilityCount(Bomb), 2);
  EXPECT_EQ(skills.PointsLeft, 100 - 1 - 1 - 3 - 1);

  // A case moved by the player is found where it went, and taken by nobody else.
  skills.AbilityCaseIndex[9].reset();
  skills.AbilityCaseIndex[0] = Bomb;
  EXPECT_EQ(PlaceInCase(skills, Bomb), 0);
  EXPECT_EQ(PlaceInCase(skills, Nix), 9);

  skills.AbilityCaseIndex.fill(Warp);
  EXPECT_EQ(PlaceInCase(skills, Ether), std::nullopt);
}

TEST(SkillsRules, TooFewPointsBuyNothing) {
  Skills skills;
  skills.PointsLeft = 2;
  EXPECT_FALSE(BuyLevel(skills, Charge, 1));
  EXPECT_EQ(skills.PointsLeft, 2);
  EXPECT_EQ(skills.AbilityCount(Charge), 0);
  EXPECT_EQ(skills.AbilityCaseIndex[9], std::nullopt);
}

TEST(SkillsRules, ForgettingGivesBackEveryPointAndKeepsWhatIsDiscovered) {
  Skills skills;
  skills.PlayerPower = 30;
  skills.PointsLeft = 6;
  // 24 of the 30 points are spent, and 240 is ten for each of them.
  EXPECT_EQ(ResetPrice(skills), 240);
  skills.Ability(Haunt) = {.AbilityCount = 2, .AbilityDiscovered = true, .AbilityNew = true};
  skills.Ability(Speed).AbilityCount = 4;
  skills.AbilityCaseIndex[3] = Vortex;
  ForgetAbilities(skills);
  // Two levels of Haunt and four of Speed would cost 4 + 16 = 20 points, yet 30 are left: the
  // refund follows PlayerPower, not the counts.
  EXPECT_EQ(skills.PointsLeft, 30);
  EXPECT_EQ(ResetPrice(skills), 0);
  for (const AbilityProgress& ability : skills.abilities) EXPECT_EQ(ability.AbilityCount, 0);
  EXPECT_EQ(std::ranges::count(skills.AbilityCaseIndex, std::optional<AbilityId>{}), kAbilityCases);
  EXPECT_TRUE(skills.Ability(Haunt).AbilityDiscovered);
  EXPECT_TRUE(skills.Ability(Haunt).AbilityNew);
}

}  // namespace
}  // namespace kelvoran
