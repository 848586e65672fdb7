#include "core/toolkit/balances.h"

#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"

namespace kelvoran {

void SaveCrystal(double amount) {
  TheState().Crystal += amount;
  SaveOpen()->WriteNumber("main", kCrystalKey, TheState().Crystal);
}

void SaveScrap(double amount) {
  TheState().RefinedScrap += Round(amount);
  SaveOpen()->WriteNumber("main", kRefinedScrapKey, TheState().RefinedScrap);
}

}  // namespace kelvoran
