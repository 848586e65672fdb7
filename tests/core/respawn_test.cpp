/*
 * Checks what a respawn costs, where it puts the ship, when the player is warned, and how the
 * game-over screen ends.
 */
#include "core/respawn.h"

#include <gtest/gtest.h>

#include "core/game_over_controller.h"
#include "core/toolkit/pop_up.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// Makes the queue's waiting list readable from the tests.
struct Notices : PopUpQueue {
  using PopUpQueue::waiting;
};

TEST(Respawn, CostsTenAndTenAMinute) {
  EmptyRoom room;
  // The cost is 10 + Time / 144, with halves rounded to the even number: 72 gives 10.5 and so 10,
  // 216 gives 11.5 and so 12.
  for (const auto& [time, cost] :
       {std::pair{-1, 10}, {1440, 20}, {2160, 25}, {14400, 110}, {72, 10}, {216, 12}}) {
    TheState().Time = time;
    EXPECT_EQ(GetRespawnCost(), cost);
  }
}

TEST(Respawn, ReturnsTheShipToTheFirstOfTheNearestWormholes) {
  EmptyRoom room(rm_SectorMap);
  GameState& state = TheState();
  state.linked = {{{9, 9}, {1, 1}}, {{3, 0}, {2, 5}}, {{0, -3}, {3, 3}}};
  state.PlayerRoom = Level::Planet;
  state.ShipPlanet = 2;
  state.SpaceHp = 0;
  state.WormHoleRespawn = true;
  SetRespawn();
  // {3, 0} and {0, -3} are equally near, so the earlier entry wins, and its second half gives the
  // position.
  EXPECT_EQ(state.CurrentSector(), (Sector{3, 0}));
  EXPECT_EQ((Vec2{state.PlayerX, state.WormHolePosY}), (Vec2{2, 5}));
  EXPECT_EQ(state.PlayerRoom, Level::Space);
  EXPECT_FALSE(state.ShipPlanet);
  EXPECT_EQ(state.SpaceHp, 1);
  EXPECT_EQ(state.Crystal, 400);

  SetRespawn();
  EXPECT_EQ(state.Crystal, 390);
  // Less than the cost of 10, so the crystal stops at 0 instead of going negative.
  state.Crystal = 4;
  SetRespawn();
  EXPECT_EQ(state.Crystal, 0);
}

TEST(Respawn, WarnsOnlyWhenTheSpendingTakesTheLastOneAway) {
  for (const auto& [crystal, amount, warns] : {std::tuple{10, 1, false}, {15, 5, false}, {15, 6, true}}) {
    EmptyRoom room(rm_SectorMap);
    const auto& notices = TheWorld().Create<Notices>({});
    TheState().Crystal = crystal;
    WarnRespawn(amount);
    EXPECT_EQ(!notices.waiting.empty(), warns);
  }
}

TEST(GameOverScreen, RestartsAtAClickAfterASecond) {
  EmptyRoom room;
  TheWorld().Create<obj_GameOverController>({});
  room.Tap({100, 100});
  EXPECT_TRUE(room.Sees("GAME OVER"));
  EXPECT_FALSE(room.Sees("CLICK TO END"));
  // The rest of its second: the first tap and the one to come take a frame each.
  room.Step(kSecond - 2);
  ASSERT_TRUE(room.TapText("CLICK TO END"));
  EXPECT_TRUE(TheStage().OnTitleScreen);
}

}  // namespace
}  // namespace kelvoran
