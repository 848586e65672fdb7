#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"

namespace engine {

// Keys go by where they lie, not by what the layout prints on them. Empty for one that has no number.
std::optional<Key> KeyAt(SDL_Scancode position);
// What a key types by what the layout prints on it: 'a' to 'z', or 0 for a key that is no letter.
char LetterOf(const SDL_Keysym& key);

}  // namespace engine
