/*
 * Steps a space room that holds one level controller and reads the results from the game state,
 * the view and the calls that the null platform records. The fixture is built anew for each test,
 * so clock and shake start fresh.
 */
#include "core/controller_parent.h"

#include <gtest/gtest.h>

#include "core/overlay_base.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/pause.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class LevelBase : public testing::Test {
 protected:
  using Rumble = engine::NullPlatform::RumbleCall;

  // Needs a frame that has already sent a rumble, since back() of an empty list is undefined.
  Rumble LastRumble() { return room.Platform().rumbles.back(); }

  // Declared before level: members are built in order, and Create needs the room's world.
  EmptyRoom room{rm_Space, {.driver = {.padConnected = true}}};
  obj_ControllerParent& level = TheWorld().Create<obj_ControllerParent>({});
};

TEST_F(LevelBase, RunsTheClockExceptWhilePaused) {
  // The clock starts in the second frame.
  constexpr int kRun = 11;
  constexpr int kPaused = 10;
  room.Step(kRun);
  EXPECT_EQ(TheState().Time, kRun - 1);
  room.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Options));
  room.Step(kPaused);
  // The clock read 10 before the tap, and the way into the options adds 2. Had it run through the
  // ten paused steps too, it would read at least 20.
  EXPECT_EQ(TheState().Time, 12);
}

TEST_F(LevelBase, APauseDoesNotCallOffALanding) {
  TheWorld().GoTo(rm_Planet);
  // Asked for before any step has carried out the landing, so the earlier request must win.
  GoToOptions();
  room.Step();
  EXPECT_TRUE(InRoom(rm_Planet));
}

TEST_F(LevelBase, BothCoversLiftTogether) {
  const auto& overlay = TheWorld().Create<OverlayBase>({});
  constexpr int kCovered = 2;
  room.Step(kCovered);
  EXPECT_TRUE(level.blackScreen && overlay.blackScreen);
  BlackScreen();
  EXPECT_FALSE(level.blackScreen || overlay.blackScreen);
}

TEST_F(LevelBase, EnterOnlyTogglesTheFullScreen) {
  for (const bool fullScreen : {false, true}) {
    room.TapKey(Key::Enter);
    EXPECT_EQ(room.Platform().fullScreen, fullScreen);
    EXPECT_TRUE(InRoom(rm_Space));
  }
}

TEST_F(LevelBase, AShakeGivesTheViewBackHoweverItEnds) {
  // A shake under way, and a shorter one that takes its place: its first frame, and the rest.
  constexpr int kUnderWay = 2;
  constexpr int kShake = 6;
  // The first ending plays out the five frames left of six.
  const std::function<void()> endings[] = {
      [&] { room.Step(kShake - 1); },
      [&] { ShakeScreen(0); },
      [&] { level.OnRoomEnd(); },
  };
  for (const auto& end : endings) {
    SetZoom(0.5);
    ShakeScreen();
    room.Step(kUnderWay);
    // Starts while the first shake still holds the view, so it must give back the 0.5 from before
    // both, not the zoom that it finds.
    ShakeScreen(kShake);
    room.Step();
    EXPECT_NE(TheView().angle, 0);
    EXPECT_GT(TheStage().Zoom, 0.5);
    end();
    EXPECT_EQ(TheView().angle, 0);
    EXPECT_EQ(TheStage().Zoom, 0.5);
  }
}

TEST_F(LevelBase, AShakeRunsThePadsMotors) {
  // A shake of three frames: its first, and the rest.
  constexpr int kShake = 3;
  ShakeScreen(kShake, 0.3, 0.6);
  room.Step();
  // The strengths arrive crossed over: the first, 0.3, drives the right motor and the second, 0.6,
  // the left.
  EXPECT_EQ(LastRumble(), (Rumble{.left = 0.6, .right = 0.3}));
  room.Step(kShake - 1);
  EXPECT_EQ(LastRumble(), Rumble{});
  ShakeScreen(kShake);
  room.Step();
  EXPECT_EQ(LastRumble(), (Rumble{.left = 0.9, .right = 0.9}));
  room.Step(kShake - 1);

  TheSettings().VibrationOn = false;
  room.Platform().haptics.clear();
  ShakeScreen(kShake);
  room.Step();
  EXPECT_EQ(LastRumble(), Rumble{});
  EXPECT_TRUE(room.Platform().haptics.empty());
}

}  // namespace
}  // namespace kelvoran
