/*
 * Sets up an ability with its icon, and reopens its hotbar case by GUIindex if a HUD still exists.
 */
#include "hud/hotbar_ability.h"

#include "core/ability_table.h"
#include "hud/cockpit.h"

namespace kelvoran {

HotbarAbility::HotbarAbility(AbilityId ability) : index(ability), icon(AbilityIcon(ability)) {}

void HotbarAbility::ReadyCase() const {
  if (HudState* hud = FindHud()) hud->hotbar.MarkReady(GUIindex);
}

}  // namespace kelvoran
