#pragma once

#include "core/game_state.h"
#include "core/saves/save_texts.h"

namespace kelvoran {

// The game that the texts hold; whatever they lack or garble is as in a new game of that mission. They get a
// fresh world seed if they have none, and lose any equipment that lies outside the inventory.
GameState LoadGameState(SaveTexts& texts, const Mission& mission);

KeyBindings LoadKeyBindings(IniDocument& text);

// How many entries of a list the loader takes, by the list's length key and the key of its entries.
int ReadLength(const IniDocument& text, std::string_view section, std::string_view key,
               std::string_view entryKey);

}  // namespace kelvoran
