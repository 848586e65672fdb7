/*
 * Keeps the filled cases and passes the player's orders on to their abilities. Fire spends a
 * case's readiness and selects its ability, Aim hands a point to those that wait for one, and
 * MarkReady opens the case again.
 */
#include "hud/hotbar.h"

#include <algorithm>
#include <utility>

#include "core/game_state.h"

namespace kelvoran {

bool AbilityCase::Fire() {
  // Reads and clears the flag at once, so a second press fails until MarkReady.
  if (!std::exchange(abilityReady, false)) return false;
  if (HotbarAbility* ability = abilityObject.Get()) ability->selected = true;
  return true;
}

void Hotbar::Fill(const Skills& skills, const AbilityMaker& make) {
  for (int number = 0; number < kAbilityCases; ++number) {
    const std::optional<AbilityId> id = skills.AbilityCaseIndex[number];
    if (!id) continue;
    // A case whose ability has no object is kept all the same, and can still be fired.
    HotbarAbility* ability = make(*id);
    if (ability != nullptr) ability->GUIindex = number;
    // Appends without clearing, so a second Fill would double the cases.
    cases_.push_back({number, skills.Ability(*id).AbilityCln <= 0, ability});
  }
}

void Hotbar::MarkReady(int number) {
  for (AbilityCase& filled : cases_) {
    if (filled.number == number) filled.abilityReady = true;
  }
}

bool Hotbar::IsActive(AbilityId ability) const {
  return std::ranges::any_of(cases_, [&](const AbilityCase& filled) {
    const HotbarAbility* object = filled.abilityObject.Get();
    return object != nullptr && object->index == ability && object->IsActive();
  });
}

bool Hotbar::Aim(const std::function<Vec2(double range)>& pointFor) {
  bool aimed = false;
  for (const AbilityCase& filled : cases_) {
    HotbarAbility* ability = filled.abilityObject.Get();
    if (ability == nullptr || !ability->firedAbility || !ability->selected) continue;
    const Vec2 point = pointFor(ability->range);
    ability->X = point.x;
    ability->Y = point.y;
    ability->go = aimed = true;
  }
  return aimed;
}

}  // namespace kelvoran
