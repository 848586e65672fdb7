#pragma once

#include "hud/hotbar_ability.h"

namespace kelvoran {

// Creates the object of an active ability in the present room, for the HUD's hotbar. Null for a passive one.
HotbarAbility* CreateActiveAbility(AbilityId ability);

}  // namespace kelvoran
