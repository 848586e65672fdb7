/*
 * Turns deeds into points, and carries a game's score to the online leaderboards and the local top
 * tens. AddScore keeps both a count and points for each kind from one table, which the statistics
 * later use to label the counts. At a save, the current score is posted if the service is
 * available, while the local table waits until the game is over. A mark in the save keeps a
 * finished game from being entered twice.
 */
#include "core/scores/scores.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/settings_file.h"
#include "core/saves/slots.h"
#include "core/scores/achievements.h"
#include "core/toolkit/info_panel.h"
#include "engine/storage/game_service.h"

namespace kelvoran {
namespace {

// The defaults make an empty row: its counts still add up, but they score nothing and have no line
// in the statistics.
struct ScoreRow {
  double points = 0;
  // Its line in the statistics, if it has one, and what one count stands for there.
  std::string_view label;
  // Affects only the statistics, not the points: a Scrap count of 3 scores 300 and is shown as 3 *
  // 100 = 300.
  double unit = 1;
};

// By ScoreKind.
constexpr std::array<ScoreRow, 10> kScoreRows{{
    {2000, "Chronian rescued"},
    {2, "Crystal collected"},
    {100, "Scrap collected", 100},
    {500, "Essence collected"},
    {},
    {1000, "Chests opened"},
    {500, "Rodiderozs destroyed"},
    {2000, "Life forms scanned"},
    {2000, "Technology scanned"},
    {500, "Relics collected"},
}};

// By PlayMode. The game service knows them by these names.
constexpr std::array<std::string_view, kScoredModes> kLeaderboards{"Darkness", "Assault", "Exploration"};

// Expects the highest score first. Only a strictly lower score gives way, so in 900, 500, 100 a
// new 500 goes in after the old one. The places from there on move down by one and the last is
// lost; a score that beats none leaves the table alone.
void Rank(TopTen& topTen, const LeaderboardEntry& entry) {
  const auto beaten =
      std::ranges::find_if(topTen, [&](const auto& place) { return place.score < entry.score; });
  if (beaten == topTen.end()) return;
  std::shift_right(beaten, topTen.end(), 1);
  *beaten = entry;
}

void EnterTopTen(int mode, const LeaderboardEntry& entry) {
  const SaveOpen save;
  if (save->HasKey("score", kRankedKey)) return;

  auto file = vruk_sini_open(kSettingsFile);
  TopTen topTen = ReadTopTen(file, mode);
  Rank(topTen, entry);
  WriteTopTen(file, mode, topTen);
  // The table in memory and the mark follow only once the file is closed successfully. After a
  // failure the game stays unmarked, so a later save tries again. A game that made no place is
  // marked as well.
  if (!file.vruk_sini_close()) return;
  TheSettings().leaderboards.at(mode) = topTen;
  save->WriteNumber("score", kRankedKey, 1);
}

}  // namespace

// Points are rounded at each call, but the count keeps its fraction: 0.333 of Scrap adds 0.333 to
// the count and 33 to the score.
void AddScore(Wealth& wealth, ScoreKind kind, double count) {
  const auto index = static_cast<std::size_t>(kind);
  wealth.ScoreCount.at(index) += count;
  wealth.Score += Round(count * kScoreRows.at(index).points);
}

void SaveAllScores(const GameState& state) {
  // Training must leave here, before its mode is used as an index, because kLeaderboards has names
  // for the scored modes only.
  if (!state.Permadeath || state.GameMode == PlayMode::Training) return;
  const int mode = static_cast<int>(state.GameMode);
  if (AchievementsAvailable()) SaveScore(kLeaderboards.at(mode), state.Score);
  if (state.GAMEOVER) EnterTopTen(mode, {state.Score, state.SaveName});
}

void SaveScore(std::string_view leaderboard, double score) {
  TheGame().services.gameService.PostScore(leaderboard, score);
}

// Shows what the service holds, which can differ from the local top tens, as those take finished
// games only.
void ShowLeaderboards() {
  const auto records = TheGame().services.gameService.BestScores();
  std::string text = "The best score in each mode, with permanent death on.";
  for (const std::string_view leaderboard : kLeaderboards) {
    const auto best = std::ranges::find(records, leaderboard, &engine::GameService::Record::id);
    text.append("##").append(leaderboard).append(": ");
    text += best == records.end() ? "none yet" : ShownNumber(best->value);
  }
  ShowInfo("Leaderboards", text);
}

// The heading lines come from the caption, but the counts are read from the slot's file, so the
// running game's unsaved counts do not show.
std::string StatsToString(const SlotCaption& slot) {
  const IniDocument save = IniDocument::Parse(GetIniString(slot.index));
  std::string text = "Mode: " + slot.mode + "##Name: " + slot.name + "##Time: " + slot.time +
                     "##Total Score: " + slot.points + "#";
  // The row's position is also the number in the stored key, so the rows must keep the order of
  // ScoreKind, with the empty one holding its place.
  for (int kind = 0; kind < std::ssize(kScoreRows); ++kind) {
    const ScoreRow& row = kScoreRows[kind];
    if (row.label.empty()) continue;
    text.append("##").append(row.label).append(": ");
    text += ShownNumber(save.ReadNumber("score", Numbered(kScoreCountKey, kind)) * row.unit);
  }
  return text;
}

}  // namespace kelvoran
