/*
 * Advances the tutorial by one, so repeating a finished step changes nothing.
 */
#include "core/toolkit/quest.h"

#include "core/game.h"

namespace kelvoran {

void CheckQuest(int step) {
  if (TheState().Quest == step) ++TheState().Quest;
}

}  // namespace kelvoran
