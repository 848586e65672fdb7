/*
 * Posts achievements to the game service and lists them for the player. Nothing is recorded here:
 * whether one is won is asked of the service each time, by the id that the achievement table gives
 * it. Progress passes through one gate, which drops it without permanent death, without an id or
 * while the service is unavailable.
 */
#include "core/scores/achievements.h"

#include <algorithm>

#include "core/game.h"
#include "core/toolkit/info_panel.h"
#include "engine/storage/game_service.h"

namespace kelvoran {
namespace {

// Progress is in percent, so a record at 50 exists but does not count as won.
constexpr double kComplete = 100;

engine::GameService& Service() { return TheGame().services.gameService; }

// Empty for None.
std::string_view IdOf(Achievement achievement) {
  const auto all = AllAchievements();
  const auto found = std::ranges::find(all, achievement, &AchievementInfo::achievement);
  return found == all.end() ? "" : found->id;
}

}  // namespace

// What is dropped here is not queued for later, and the caller is not told.
void AddAchievement(const Mission& mission, Achievement achievement, double percent) {
  const std::string_view id = IdOf(achievement);
  if (mission.Permadeath && !id.empty() && AchievementsAvailable()) Service().PostAchievement(id, percent);
}

void AddAchievement(Achievement achievement, double percent) {
  AddAchievement(TheState(), achievement, percent);
}

bool HasAchievement(Achievement achievement) {
  const std::string_view id = IdOf(achievement);
  return std::ranges::any_of(Service().Achievements(), [&](const auto& record) {
    return record.id == id && record.value >= kComplete;
  });
}

bool AchievementsAvailable() { return Service().IsAvailable(); }

void AchievementsLogin() {
  if (!AchievementsAvailable()) Service().SignIn();
}

void ShowAchievements() {
  // Each entry brings its own leading "#", so a list can follow its heading directly, as in "WON:
  // 1 of ", the total, then "#name - feat". An empty list adds nothing, and the second heading is
  // left out once all are won.
  std::string won;
  std::string open;
  int count = 0;
  for (const AchievementInfo& info : AllAchievements()) {
    const bool isWon = HasAchievement(info.achievement);
    (isWon ? won : open).append("#").append(info.name).append(" - ").append(info.feat);
    count += isWon;
  }
  std::string text =
      "WON: " + std::to_string(count) + " of " + std::to_string(AllAchievements().size()) + won;
  if (!open.empty()) text += "##STILL TO WIN, WITH PERMANENT DEATH ON:" + open;
  ShowInfo("Achievements", text);
}

}  // namespace kelvoran
