/*
 * Checks the ability table's names, texts, icons and times, first with one pass over all ids and
 * then with pinned values for chosen abilities and levels.
 */
#include "core/ability_table.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(AbilityTable, EveryHotbarCaseHasAnActiveAbilityWithAnIconAndACooldownLine) {
  int active = 0;
  for (int index = 0; index < kAbilities; ++index) {
    // Relies on the ids running from 0 to kAbilities - 1 without gaps.
    const auto ability = static_cast<AbilityId>(index);
    const std::string text = AbilityInfoText(ability, 2);
    SCOPED_TRACE(text);
    active += AbilityActive(ability) ? 1 : 0;
    EXPECT_EQ(static_cast<bool>(AbilityIcon(ability)), AbilityActive(ability));
    EXPECT_EQ(text.find("##Cooldown: ") != std::string::npos, AbilityActive(ability));
    // A brace left in the text would be a placeholder that was not filled in.
    EXPECT_EQ(text.find_first_of("{}"), std::string::npos);
  }
  EXPECT_EQ(active, kAbilityCases);
  EXPECT_EQ(AbilityName(AbilityId::Speed), "Speed");
  // No ability gives an empty name, not a failure.
  EXPECT_EQ(AbilityName(std::nullopt), "");
}

TEST(AbilityTable, TextsAndTimesFollowTheLevel) {
  EXPECT_TRUE(AbilityInfoText(AbilityId::Berserk, 3)
                  .starts_with("For 15 seconds all your weapons fire together and you move 30 percent"));
  EXPECT_EQ(AbilityInfoText(AbilityId::Heal, 0), "Heals 10 percent of your hp.##Cooldown: 30 seconds.");
  EXPECT_TRUE(AbilityInfoText(AbilityId::Shield, 1).ends_with(AffectsChronian()));
  EXPECT_EQ(AbilityActiveTime(AbilityId::Ether, 3), 288);
  EXPECT_EQ(AbilityActiveTime(AbilityId::Bomb, 3), 72);
}

TEST(AbilityTable, EachActiveAbilityEndsOnItsOwnCooldownLine) {
  using enum AbilityId;
  // The wording is compared exactly: "1 minute", "1 min" and "60 seconds" mean the same time but
  // are not interchangeable here, so evening them out in the table breaks this test.
  const std::pair<AbilityId, std::string_view> lines[] = {
      {Berserk, "Cooldown: 1 minute."}, {Bomb, "Cooldown: 30 seconds."}, {Charge, "Cooldown: 30 seconds."},
      {Confuse, "Cooldown: 1 minute."}, {Chrono, "Cooldown: 1 minute."}, {Ether, "Cooldown: 2 min."},
      {Heal, "Cooldown: 30 seconds."},  {Vortex, "Cooldown: 1 min."},    {Nix, "Cooldown: 60 seconds."},
      {Warp, "Cooldown: 1 minute."},
  };
  for (const auto& [ability, line] : lines) {
    EXPECT_TRUE(AbilityInfoText(ability, 1).ends_with(std::string("##").append(line)))
        << AbilityName(ability);
  }
}

}  // namespace
}  // namespace kelvoran
