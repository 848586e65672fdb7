#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ability_ids.h"
#include "core/vocabulary.h"

// The fixed facts of the abilities. An active one is fired from the hotbar and then rests; a passive one
// scales what the player's bodies and weapons are built with. Where an ability may be missing, as in an empty
// hotbar case, it has no name and no icon.
namespace kelvoran {

std::string_view AbilityName(std::optional<AbilityId> ability);
bool AbilityActive(std::optional<AbilityId> ability);
// Only the active ones have one.
Sprite AbilityIcon(std::optional<AbilityId> ability);

// In frames. An active time of 0 means that it acts once and has no timed phase.
double AbilityCooldown(AbilityId ability);
double AbilityActiveTime(AbilityId ability, int level);

std::string_view AffectsChronian();
// What it does, with the numbers of that level; those of level 1 for an ability not learned yet.
std::string AbilityInfoText(AbilityId ability, int level);
// The same in the info panel.
void ShowAbilityInfo(AbilityId ability, int level);

}  // namespace kelvoran
