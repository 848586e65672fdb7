/*
 * Adds a signed amount to a balance and writes the new total, not the change, into the save text,
 * so that the state and the text agree.
 */
#include "core/toolkit/balances.h"

#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"

namespace kelvoran {

void SaveCrystal(Wealth& wealth, engine::IniDocument& save, double amount) {
  wealth.Crystal += amount;
  save.WriteNumber("main", kCrystalKey, wealth.Crystal);
}

void SaveScrap(Wealth& wealth, engine::IniDocument& save, double amount) {
  // The amount is rounded, not the sum: 2.6 adds 3.
  wealth.RefinedScrap += Round(amount);
  save.WriteNumber("main", kRefinedScrapKey, wealth.RefinedScrap);
}

void SaveCrystal(double amount) { SaveCrystal(TheState(), *SaveOpen(), amount); }

void SaveScrap(double amount) { SaveScrap(TheState(), *SaveOpen(), amount); }

}  // namespace kelvoran
