/*
 * Applies the rules for spending essence straight to the Skills passed in. ResetPrice takes the
 * points spent as PlayerPower less PointsLeft, which BuyLevel lowers and ForgetAbilities restores.
 * After a reset the price is therefore zero.
 */
#include "progression/abilities/skills.h"

#include <algorithm>
#include <cmath>

#include "core/ability_table.h"
#include "core/game_state.h"

namespace kelvoran {
namespace {

constexpr double kPriceGrowth = 1.75;
constexpr double kCrystalPerPoint = 10;

}  // namespace

// Rounded down from 1.75, 3.5, 5.25 and 7, levels 0 to 3 cost 1, 3, 5 and 7.
int LevelPrice(int level) { return static_cast<int>(std::floor((level + 1) * kPriceGrowth)); }

double ResetPrice(const Skills& skills) {
  return (skills.PlayerPower - skills.PointsLeft) * kCrystalPerPoint;
}

bool SoldInSkillsRoom(AbilityId ability) { return ability != AbilityId::Trap && ability != AbilityId::Haunt; }

std::optional<int> PlaceInCase(Skills& skills, AbilityId ability) {
  auto& cases = skills.AbilityCaseIndex;
  // Looking for the ability first keeps it from taking a second case.
  if (const auto held = std::ranges::find(cases, ability); held != cases.end())
    return static_cast<int>(held - cases.begin());
  for (int k = kAbilityCases - 1; k >= 0; --k) {
    if (cases[k]) continue;
    cases[k] = ability;
    return k;
  }
  return std::nullopt;
}

bool BuyLevel(Skills& skills, AbilityId ability, int level) {
  const int price = LevelPrice(level);
  if (skills.PointsLeft < price) return false;
  // The result is ignored: with every case full, the level is still sold.
  if (level == 0 && AbilityActive(ability)) PlaceInCase(skills, ability);
  skills.PointsLeft -= price;
  skills.Ability(ability).AbilityCount = level + 1;
  return true;
}

void ForgetAbilities(Skills& skills) {
  skills.PointsLeft = skills.PlayerPower;
  skills.AbilityCaseIndex.fill(std::nullopt);
  for (AbilityProgress& ability : skills.abilities) ability.AbilityCount = 0;
}

}  // namespace kelvoran
