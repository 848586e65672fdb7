/*
 * Follows points from AddScore into the state, the slot file and the leaderboards in the settings,
 * and checks that achievements and rankings need permanent death.
 */
#include "core/scores/scores.h"

#include <gtest/gtest.h>

#include <set>

#include "core/respawn.h"
#include "core/saves/secure_save.h"
#include "core/saves/settings_file.h"
#include "core/scores/achievements.h"
#include "support/play.h"

namespace kelvoran {
namespace {

TEST(Scores, AddUpAndAreSummedUpFromTheSlotsOwnFile) {
  EmptyRoom room;
  AddScore(TheState(), ScoreKind::Crystal, 37);
  AddScore(TheState(), ScoreKind::Scrap, 3);
  AddScore(TheState(), ScoreKind::Unused, 5);
  AddScore(TheState(), ScoreKind::Relic);
  // Crystal counts 2 each (37 give 74), scrap 100 each, and one relic, the default amount, 500.
  // The unused kind adds nothing.
  EXPECT_EQ(TheState().Score, 74 + 300 + 500);
  SecureSave();

  // Comes after the save, so the summary must still say 37 while the state says 38.
  AddScore(TheState(), ScoreKind::Crystal, 1);
  EXPECT_EQ(StatsToString({1, "Darkness", "Ada", "00:01:00", "874"}),
            "Mode: Darkness##Name: Ada##Time: 00:01:00##Total Score: 874###Chronian rescued: 0"
            "##Crystal collected: 37##Scrap collected: 300##Essence collected: 0##Chests opened: 0"
            "##Rodiderozs destroyed: 0##Life forms scanned: 0##Technology scanned: 0##Relics collected: 1");
  EXPECT_EQ(TheState().ScoreCount[1], 38);
}

TEST(Scores, AFinishedGameEntersTheTopTenOnceBelowItsEquals) {
  EmptyRoom room(rm_Space, {.mode = PlayMode::Assault, .name = "Ada"});
  TopTen topTen;
  // Fills the places with 900, 800 and so on down to 0.
  for (int place = 0; place < kLeaderboardPlaces; ++place) topTen[place] = {900.0 - 100 * place, "Old"};
  {
    auto file = vruk_sini_open(kSettingsFile);
    WriteTopTen(file, 1, topTen);
  }
  TheState().Score = 800;
  GameOver();
  SecureSave();
  room.Relaunch();
  // Nothing is saved on the title screen, so the flag has to go before the finished game can be
  // saved a second time.
  TheStage().OnTitleScreen = false;
  SecureSave();

  const TopTen& ranked = TheSettings().leaderboards[1];
  // Ada's 800 goes below the old 800. The 700 moves to index 3, which also shows a single entry,
  // and the 0 drops off the end.
  EXPECT_EQ(ranked[1].name, "Old");
  EXPECT_EQ(ranked[2].name, "Ada");
  EXPECT_EQ(ranked[3].score, 700);
  EXPECT_EQ(ranked[9].score, 100);
  ShowLeaderboards();
  room.Step();
  EXPECT_TRUE(room.Sees("Assault: 800"));
}

TEST(Scores, NothingCountsWithoutPermanentDeath) {
  for (const bool permadeath : {true, false}) {
    EmptyRoom room(rm_Space, {.permadeath = permadeath});
    TheState().Score = 800;
    AddAchievement(Achievement::Hack);
    GameOver();
    room.Relaunch();
    EXPECT_EQ(HasAchievement(Achievement::Hack), permadeath);
    EXPECT_EQ(TheSettings().leaderboards[0][0].score, permadeath ? 800 : 0);
    ShowAchievements();
    room.Step();
    EXPECT_TRUE(room.Sees(permadeath ? "WON: 1 of" : "WON: 0 of"));
  }
}

TEST(Achievements, EachHasARowAndAnIdOfItsOwn) {
  std::set<std::string_view> ids;
  for (const AchievementInfo& info : AllAchievements()) {
    EXPECT_TRUE(ids.insert(info.id).second) << info.id;
    // The set has grown by one for each row, so this holds only if the rows stand in the order of
    // their numbers, starting at 1.
    EXPECT_EQ(static_cast<std::size_t>(info.achievement), ids.size()) << info.id;
  }
}

}  // namespace
}  // namespace kelvoran
