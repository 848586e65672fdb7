// A game with permanent death, lost for want of crystal: its score goes into the title's leaderboard, once.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/saves/slots.h"
#include "core/toolkit/texts.h"
#include "space/formations/squadrons.h"
#include "support/piloting.h"

namespace kelvoran {
namespace {

constexpr Vec2 kNowhere{470, 540};
constexpr int kFade = 26;

void Hit(Driver& game, std::string_view text) { ASSERT_TRUE(game.TapText(text)) << text; }

bool InSpace() { return InRoom(rm_Space) && TheStage().MainPlayer.IsInPlay() && !Pilot().beaming; }

long Count(const Driver& game, std::string_view text) {
  return std::ranges::count_if(game.Texts(), [&](const SeenText& seen) { return seen.text == text; });
}

TEST(Walk, APermanentDeathPutsItsScoreOnTheLeaderboardOnce) {
  Driver game;
  game.Step();
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "NEW GAME");
  Hit(game, "Darkness");
  Hit(game, "Darkness");
  Hit(game, "ENTER");
  Hit(game, "#ON");
  ASSERT_TRUE(game.StepUntil([] { return !TheStage().OnTitleScreen && InSpace(); }, 20 * kSecond));
  ASSERT_TRUE(TheState().Permadeath);

  // A game well played, but with no crystal left to pay for a respawn.
  constexpr int kScore = 4321;
  TheState().Score = kScore;
  TheState().Crystal = 0;
  Pilot().hp = 1;
  Pilot().shield = 0;
  SpawnShipFormation(3, Pilot().Position() + Vec2{700, 0}, 180);
  ASSERT_TRUE(game.StepUntil([&] { return game.Sees("GAME OVER"); }, 60 * kSecond));
  EXPECT_TRUE(TheState().GAMEOVER);

  // The game starts again on its own, on the title.
  ASSERT_TRUE(game.StepUntil([] { return TheStage().OnTitleScreen && TheState().GAMEOVER; }, 20 * kSecond));
  EXPECT_EQ(CheckSlot(1), SlotStatus::Finished);
  game.Step(kSecond);
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "Local#Leaderboard");
  ASSERT_TRUE(game.StepUntil([&] { return game.Sees("LEADERBOARDS"); }, 5 * kSecond));
  game.Step(2 * kSecond);
  EXPECT_EQ(Count(game, "Agent 1"), 1);
  EXPECT_EQ(Count(game, ShownNumber(kScore)), 1);
  const auto& darkness = TheSettings().leaderboards[0];
  EXPECT_EQ(darkness[0].score, kScore);
  EXPECT_EQ(darkness[0].name, "Agent 1");
  EXPECT_EQ(darkness[1].score, 0);

  // Started once more, the finished game's backdrop adds nothing to the board.
  game.Relaunch();
  game.Step(kSecond);
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "Local#Leaderboard");
  ASSERT_TRUE(game.StepUntil([&] { return game.Sees("LEADERBOARDS"); }, 5 * kSecond));
  game.Step(2 * kSecond);
  EXPECT_EQ(Count(game, "Agent 1"), 1);
  EXPECT_EQ(TheSettings().leaderboards[0][1].score, 0);
}

}  // namespace
}  // namespace kelvoran
