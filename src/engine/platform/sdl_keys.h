#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"

namespace engine {

// Keys go by where they lie, not by what the layout prints on them. Empty for one that has no number.
std::optional<Key> KeyAt(SDL_Scancode position);

}  // namespace engine
