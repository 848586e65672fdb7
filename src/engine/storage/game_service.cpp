/*
 * Keeps achievements and best scores in one map, told apart by a prefix on the key, and saves that
 * map as a whole. A post raises the value in memory first and is saved only once the file has been
 * loaded. Until then, signing in and each post try the load again.
 */
#include "engine/storage/game_service.h"

#include <cmath>

#include "engine/numbers.h"

namespace engine {
namespace {

constexpr const char* kFile = "records.map";
constexpr std::string_view kAchievement = "achievement/";
constexpr std::string_view kScore = "score/";

}  // namespace

GameService::GameService(FileSystem& files) : files_(files) { Load(); }

void GameService::SignIn() {
  signedIn_ = true;
  if (!loaded_) Load();
}

bool GameService::IsAvailable() const { return signedIn_; }

void GameService::PostAchievement(std::string_view id, double percent) {
  Post(std::string(kAchievement).append(id), percent);
}

void GameService::PostScore(std::string_view leaderboard, double score) {
  Post(std::string(kScore).append(leaderboard), score);
}

std::vector<GameService::Record> GameService::Achievements() const { return RecordsUnder(kAchievement); }

std::vector<GameService::Record> GameService::BestScores() const { return RecordsUnder(kScore); }

void GameService::Load() {
  const LoadedMap file = LoadMapFile(files_, kFile);
  if (file.status == LoadedMap::Status::Unreadable) return;
  if (file.status == LoadedMap::Status::Invalid && !SetFileAside(files_, kFile)) return;
  // Raised rather than assigned, since posts may have come before the file could be read: 80 in
  // memory outlasts 60 in the file.
  for (const auto& [key, text] : file.map) {
    if (const auto value = ParseNumber(text)) Raise(key, *value);
  }
  loaded_ = true;
}

void GameService::Post(const std::string& key, double value) {
  if (!loaded_) Load();
  if (Raise(key, value)) unsaved_ = true;
  // A failed save leaves `unsaved_` set, so the next post tries again even if it raises nothing.
  if (loaded_ && unsaved_) unsaved_ = !SaveMapFile(files_, kFile, records_);
}

bool GameService::Raise(const std::string& key, double value) {
  if (!std::isfinite(value)) return false;
  std::string& best = records_[key];
  // An empty optional compares less than every number, so text that does not parse is replaced.
  if (ParseNumber(best) >= value) return false;
  best = StoredNumber(value);
  return true;
}

std::vector<GameService::Record> GameService::RecordsUnder(std::string_view prefix) const {
  std::vector<Record> records;
  for (const auto& [key, text] : records_) {
    if (key.starts_with(prefix))
      records.push_back({key.substr(prefix.size()), ParseNumber(text).value_or(0)});
  }
  return records;
}

}  // namespace engine
