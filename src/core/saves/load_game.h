#pragma once

#include "core/game_state.h"
#include "core/saves/save_texts.h"

namespace kelvoran {

// The game that the texts hold; whatever they lack or garble is as in a new game of that mission. They get a
// fresh world seed if they have none, and lose any equipment that lies outside the inventory.
GameState LoadGameState(SaveTexts& texts, const Mission& mission);

KeyBindings LoadKeyBindings(IniDocument& text);

}  // namespace kelvoran
