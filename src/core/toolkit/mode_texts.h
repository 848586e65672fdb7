#pragma once

#include <string>

#include "core/game_state.h"

namespace kelvoran {

// Empty for a mode that is not known.
std::string ModeTitleString(PlayMode mode);
// The mission briefing.
std::string ModeString(PlayMode mode);

}  // namespace kelvoran
