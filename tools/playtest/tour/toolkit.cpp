/*
 * Makes one save fail to photograph the notice, then lets the files recover, saves properly and
 * photographs the achievements.
 */
#include "core/saves/secure_save.h"
#include "core/scores/achievements.h"
#include "engine/storage/memory_file_system.h"
#include "playtest/tour/areas.h"
#include "support/play.h"

namespace playtest {

using namespace kelvoran;

void TourToolkit(Tour& tour) {
  Play game({.driver = Tour::Rendered()});
  game.Step(3 * kSecond);

  auto& files = static_cast<engine::MemoryFileSystem&>(*game.Files());
  files.CutAtCall(1);
  SecureSave();
  // Recovery has to come before the second SecureSave, which needs working files again.
  files.Recover();
  game.Step();
  tour.Shoot(game, "saving-failed");

  SecureSave();
  ShowAchievements();
  game.Step(2);
  tour.Shoot(game, "achievements");
}

}  // namespace playtest
