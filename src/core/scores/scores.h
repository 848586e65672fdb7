#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"

namespace kelvoran {

// Their numbers are stored, so the order is fixed.
enum class ScoreKind {
  ChronianRescued,
  Crystal,
  // In pieces of 100.
  Scrap,
  Essence,
  Unused,
  ChestOpened,
  RodiderozDestroyed,
  LifeFormScanned,
  TechnologyScanned,
  Relic,
};

void AddScore(Wealth& wealth, ScoreKind kind, double count = 1);

// The score step of a secure save: posts the score, and enters a finished game in its mode's top ten, once.
// Only games with permanent death count, and Training never.
void SaveAllScores(const GameState& state);
void SaveScore(std::string_view leaderboard, double score);
// Lists the best score of each mode in the info panel.
void ShowLeaderboards();

// A slot as its button shows it.
struct SlotCaption {
  int index = 0;
  std::string mode;
  std::string name;
  std::string time;
  std::string points;
};

// Sums up the game in that slot's file.
std::string StatsToString(const SlotCaption& slot);

}  // namespace kelvoran
