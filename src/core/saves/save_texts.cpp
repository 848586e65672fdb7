/*
 * Parses a slot's two texts into documents and back, and lets a scope reach the running game's own
 * documents by reference.
 */
#include "core/saves/save_texts.h"

#include "core/game.h"

namespace kelvoran {

void SaveTexts::Load(const SlotTexts& texts) {
  save = IniDocument::Parse(texts.SaveString);
  items = IniDocument::Parse(texts.SaveStringItems);
}

SlotTexts SaveTexts::ToTexts() const { return {save.ToText(), items.ToText()}; }

SaveOpen::SaveOpen() : OpenText(TheGame().saves->save) {}

SaveOpenItems::SaveOpenItems() : OpenText(TheGame().saves->items) {}

}  // namespace kelvoran
