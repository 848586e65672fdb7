#include "core/toolkit/balances.h"

#include "core/game.h"
#include "core/saves/save_texts.h"

namespace kelvoran {

void SaveCrystal(double amount) {
  TheState().Crystal += amount;
  SaveOpen()->WriteNumber("main", "Crystal", TheState().Crystal);
}

void SaveScrap(double amount) {
  TheState().RefinedScrap += Round(amount);
  SaveOpen()->WriteNumber("main", "RefinedScrap", TheState().RefinedScrap);
}

}  // namespace kelvoran
