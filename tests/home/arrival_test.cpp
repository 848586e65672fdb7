/*
 * Checks what an arrival in the home screens does to the game state and which notices, hints and
 * exits follow from it. A test builds a HomeScreen on some room, writes the global state, and
 * where the arrival itself matters calls StartAdminRoom, which acts on the values it finds there.
 * Frames are then stepped so that the notice boxes can open, close and follow one another, and the
 * outcome is read from the state, the current room and the notice on show.
 */
#include "home/base/arrival.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "actors/items/inventory.h"
#include "core/game.h"
#include "core/toolkit/info_panel.h"
#include "home/base/admin_room_controller.h"
#include "home/base/buttons.h"
#include "home/base/pop_up_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class HomeScreen : public EmptyRoom {
 public:
  explicit HomeScreen(const Room& room, const StartOptions& options = {}) : EmptyRoom(room, options) {
    TheWorld().Create<obj_AdminRoomControllerParent>({});
  }

  static std::string Notice() {
    const auto& shown = TheWorld().First<obj_PopUpController>()->Shown();
    // Empty text stands for no box on show, so FramesShown also ends when the last notice closes.
    return shown ? shown->text : "";
  }

  // Lets the present notice run out.
  int FramesShown() {
    const std::string notice = Notice();
    const int start = FramesRun();
    StepUntil([&] { return Notice() != notice; });
    return FramesRun() - start;
  }
};

TEST(Arrival, SettlesADeathAndReportsInOrder) {
  HomeScreen screen(rm_SectorMap);
  GameState& state = TheState();
  TheInventory().StoreFoundRelics(99);
  state.Time = 2 * kMinute;
  state.Respawn = true;
  state.PlayerRoom = Level::Planet;
  state.FoundAddonSize = 3;
  StartAdminRoom();
  // 99 stored relics and 3 found addons make 102 against a size of 100. From 400 crystal the
  // respawn takes 30 and the recycled surplus brings 100, which leaves 470.
  EXPECT_EQ(state.Crystal, 400 - 30 + 100);
  EXPECT_EQ(state.InventoryRealSize, 100);

  screen.Step();
  EXPECT_EQ(screen.Notice(), "The respawn has cost us 30 crystals boss!");
  screen.FramesShown();
  EXPECT_EQ(screen.Notice(), "The inventory is full, so I have recycled the surplus addons for 100 crystal.");
  screen.FramesShown();
  EXPECT_EQ(screen.Notice(), "Progress Saved!");
  // A second, and the second that its 15 letters take to read, besides the box's opening and closing.
  constexpr double kReading =
      std::string_view("Progress Saved!").size() / obj_PopUpController::kLettersPerSecond;
  EXPECT_EQ(screen.FramesShown(),
            kSecond + std::round(kReading * kSecond + 2 * obj_PopUpController::loadTime));

  StartAdminRoom();
  // A second arrival neither charges the respawn again nor recycles anything more.
  EXPECT_EQ(state.Crystal, 470);
  screen.TapKey(Key::Escape);
  EXPECT_TRUE(InRoom(rm_Space));
}

TEST(Arrival, NotesAHintOnlyWhereItApplies) {
  struct Case {
    Room room;
    double scrap;
    double essence;
    bool research;
    bool armory;
  };
  // Research needs 2 essence and is not noted at 1; the armory needs scrap above 10, so 10 fails
  // and 10.01 passes. The last case has enough of both, in a room that notes neither.
  for (const Case& c : {Case{rm_Research, 0, 2, true, false}, Case{rm_Research, 10, 1, false, false},
                        Case{rm_Equipment, 10, 2, false, false}, Case{rm_Equipment, 10.01, 0, false, true},
                        Case{rm_SectorMap, 20, 2, false, false}}) {
    const HomeScreen screen(c.room);
    TheState().UnprocessedScrap = c.scrap;
    TheState().UnprocessedProtoplasm = c.essence;
    StartAdminRoom();
    EXPECT_EQ(TheState().ResearchChecked, c.research) << c.room.name << c.scrap;
    EXPECT_EQ(TheState().ScrapChecked, c.armory) << c.room.name << c.scrap;
  }
}

TEST(HomeScreens, RunTheClockOnTheStarMapsOnly) {
  for (const Room& room : {rm_Map, rm_SectorMap, rm_PlanetMap, rm_Admin}) {
    HomeScreen screen(room);
    TheState().Time = 100;
    constexpr int kFrames = 5;
    screen.Step(kFrames);
    EXPECT_EQ(TheState().Time, room == rm_Map || room == rm_SectorMap ? 100 + kFrames : 100) << room.name;
  }
}

TEST(HomeScreens, TheBackArrowWaitsForAPanelToClose) {
  HomeScreen screen(rm_Research);
  TheState().PlayerRoom = Level::Planet;
  const Vec2 arrow = CreateAdminBack().Position();
  ShowInfo("Title", "Text");
  // Both taps land on the arrow, but the first is spent on closing the panel.
  screen.Tap(arrow);
  EXPECT_TRUE(InRoom(rm_Research));
  screen.Tap(arrow);
  EXPECT_TRUE(InRoom(rm_Planet));
}

TEST(PopUps, AreCutShortByANewOneOrByATapOnTheBox) {
  HomeScreen screen(rm_Admin);
  // Long enough for each box to have opened.
  constexpr int kOpen = 10;
  PopUp("First", kGreen);
  screen.Step(kOpen);
  PopUp("Second", kGreen);
  screen.Step(kOpen);
  // This tap misses the box, which must stay open for the next line to find it.
  screen.Tap({10, 80});
  ASSERT_TRUE(screen.TapText("Second"));
  // Only the closing is left.
  EXPECT_LE(screen.FramesShown(), std::ceil(obj_PopUpController::loadTime));
  // The replaced notice was dropped, not put off, so it does not return here.
  EXPECT_EQ(screen.Notice(), "");
}

}  // namespace
}  // namespace kelvoran
