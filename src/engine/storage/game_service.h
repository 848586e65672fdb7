#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_system.h"
#include "engine/storage/map_file.h"

namespace engine {

// The local game service: achievements and best scores, kept in a map file of their own.
class GameService {
 public:
  struct Record {
    std::string id;
    double value = 0;
  };

  explicit GameService(FileSystem& files);

  void SignIn();
  bool IsAvailable() const;

  // Each keeps the best value ever posted, and writes the file only when that changes.
  void PostAchievement(std::string_view id, double percent);
  void PostScore(std::string_view leaderboard, double score);
  std::vector<Record> Achievements() const;
  std::vector<Record> BestScores() const;

 private:
  void Load();
  void Post(const std::string& key, double value);
  bool Raise(const std::string& key, double value);
  std::vector<Record> RecordsUnder(std::string_view prefix) const;

  FileSystem& files_;
  TextMap records_;
  bool signedIn_ = false;
  // Until the file has been read it is not written, lest better records in it be lost.
  bool loaded_ = false;
  bool unsaved_ = false;
};

}  // namespace engine
