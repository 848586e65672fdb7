#include <array>
#include <vector>

#include "actors/player/player.h"
#include "core/saves/secure_store.h"
#include "core/saves/slots.h"
#include "core/toolkit/music.h"
#include "core/toolkit/pause.h"
#include "driver/layout_check.h"
#include "front_end.h"

namespace kelvoran {
namespace {

class Options : public FrontEnd {
 protected:
  static constexpr Vec2 kBackArrow{1856, 64};

  void PauseAGame() {
    Save({});
    LaunchToMenu();
    Continue("Agent 1");
    game->Step(2 * kFade);
    Pause();
  }

  // Drags that row's knob to a share of its track.
  void Slide(std::string_view row, double share) {
    const double y = BoxOf(row).Centre().y;
    game->Drag({1200, y}, {960 + 480 * share, y});
    game->Step();
  }

  // Where each button of the screen stands, and how large.
  std::vector<std::array<double, 4>> Faces() const {
    std::vector<std::array<double, 4>> faces;
    for (const SeenButton& button : game->Buttons())
      faces.push_back({button.box.left, button.box.top, button.box.right, button.box.bottom});
    return faces;
  }

  void ExpectNothingAmiss(std::string_view screen) const {
    for (const LayoutFault& fault :
         FindLayoutFaults(game->Texts(), game->Buttons(),
                          {.display = DisplaySize(), .buttonsCovered = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << screen << ": " << fault.what;
  }
};

TEST_F(Options, ResumeTheSameMomentAtAVolumeThatLasts) {
  PauseAGame();
  const double time = TheState().Time;
  const Handle<obj_Player> player = TheStage().MainPlayer;
  Slide("Music Volume", 0.2);
  EXPECT_NEAR(TheAudio().Gain(TheWorld().First<obj_MusicController>()->currentTrack), 0.2, 1e-6);
  Tap("BACK TO GAME");
  EXPECT_TRUE(player.IsInPlay());
  EXPECT_EQ(TheState().Time, time);

  Launch();
  EXPECT_DOUBLE_EQ(TheSettings().MusicVolume, 0.2);
}

TEST_F(Options, EveryRowIsAppliedAndStoredThoughTheWindowIsClosed) {
  Launch();
  Pause();
  Slide("Master Volume", 0.7);
  Slide("GUI Scale", 1.4);
  Slide("Analogic Sensibility", -0.3);
  Slide("Anti-aliasing", 0.62);
  EXPECT_EQ(game->FindText("4").value().text, "4");
  for (const std::string_view row : {"Show Tips", "rUrivo Talk", "Vibration", "VSYNC"})
    game->Tap({BoxOf(row).left - 45, BoxOf(row).Centre().y});
  game->Tap({BoxOf("Good Graphics").right + 45, BoxOf("Good Graphics").Centre().y});
  game->CloseWindow();
  EXPECT_EQ(game->Platform().graphics.antiAliasing, 4);

  Launch();
  const Settings& settings = TheSettings();
  EXPECT_DOUBLE_EQ(TheAudio().MasterGain(), 0.7);
  EXPECT_EQ(settings.GlobalScale, 2);
  EXPECT_EQ(settings.AnalogicSensibility, 0);
  EXPECT_EQ(settings.AntiAliasing, 4);
  EXPECT_TRUE(settings.Vsync);
  EXPECT_FALSE(settings.ShowTips || settings.RurivoTalk || settings.VibrationOn || settings.Interpolation);
}

// At the touch platforms' default GUI scale and at the largest, "BACK TO GAME" keeps off the first row, and
// "Good Graphics", the long labels and the warning beside the armed end button stay on the screen and off
// each other, and no label runs under a button, while the check boxes' labels keep one size and their rows
// one line each. Every way out still answers.
TEST_F(Options, AtALargeScaleNothingLiesOnAnotherAndEveryWayOutAnswers) {
  for (const double scale : {1.536, 2.0}) {
    options = {};
    Save({});
    StoreFile(*options.files, kSettingsFile).vruk_sini_write_real("main", "GlobalScale", scale);
    LaunchToMenu();
    Continue("Agent 1");
    Pause();
    Tap("BACK TO TITLE");
    ASSERT_TRUE(game->Sees("All unsaved progress will be lost!"));
    for (const LayoutFault& fault :
         FindLayoutFaults(game->Texts(), game->Buttons(),
                          {.display = DisplaySize(), .buttonsCovered = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << scale << ": " << fault.what;
    EXPECT_DOUBLE_EQ(BoxOf("rUrivo Talk").Height(), BoxOf("Show Tips").Height()) << scale;
    EXPECT_DOUBLE_EQ(BoxOf("rUrivo Talk").Centre().y, BoxOf("VSYNC").Centre().y) << scale;
    EXPECT_DOUBLE_EQ(BoxOf("Show Tips").Centre().y, BoxOf("Vibration").Centre().y) << scale;
    game->Tap(kNowhere);
    EXPECT_FALSE(game->Sees("CONFIRM"));
    Tap("BACK TO GAME");
    EXPECT_TRUE(InRoom(rm_Space)) << scale;
  }
}

// The GUI scale changes at once, but the options keep the size that they opened with, and so does the title
// paused beneath them: its gear stays out of the corner and off the chat icon under it, and the arrow here
// inside the edge. The next screen opened takes the new scale.
TEST_F(Options, AScaleChangedHereWaitsForTheNextScreenAndRunsNothingOffTheEdge) {
  LaunchToMenu();
  const auto title = Faces();
  Pause();
  const auto here = Faces();
  Slide("GUI Scale", 1.4);
  ASSERT_EQ(TheSettings().GlobalScale, 2);
  EXPECT_EQ(Faces(), here);
  ExpectNothingAmiss("options");
  game->TapKey(Key::Escape);
  game->Step();
  EXPECT_EQ(Faces(), title);
  ExpectNothingAmiss("title");
  Pause();
  EXPECT_NE(Faces(), here);
  ExpectNothingAmiss("options again");
}

TEST_F(Options, ADisplayWithoutAntiAliasingKeepsTheStoredLevel) {
  Launch();
  game->Platform().antiAliasingLevels = 4;
  Pause();
  EXPECT_TRUE(game->Sees("This device does not support anti-aliasing."));
  EXPECT_EQ(TheSettings().AntiAliasing, 8);
}

TEST_F(Options, OnTheTitleTheArrowOnlyReturnsAndTheEndButtonQuits) {
  Save({});
  LaunchToMenu();
  const SlotTexts saved = ReadSlot(1).value();
  game->Tap(kBackArrow);
  game->Step();
  ASSERT_TRUE(game->Sees("EXIT GAME"));
  game->Tap(kBackArrow);
  game->Step();
  EXPECT_TRUE(game->Sees("Credits"));
  EXPECT_EQ(ReadSlot(1), saved);

  Pause();
  Tap("EXIT GAME");
  game->Tap(kNowhere);
  Tap("EXIT GAME");
  EXPECT_FALSE(game->HasEnded() || game->Sees("unsaved"));
  Tap("CONFIRM");
  EXPECT_TRUE(game->HasEnded());
}

TEST_F(Options, TheArrowSavesARunningGameAndBackspaceDoesNot) {
  PauseAGame();
  const SlotTexts saved = ReadSlot(1).value();
  game->TapKey(Key::Backspace);
  EXPECT_TRUE(InRoom(rm_Space));
  Pause();
  TheState().GAMEOVER = true;
  game->Tap(kBackArrow);
  EXPECT_EQ(ReadSlot(1), saved);

  TheState().GAMEOVER = false;
  Pause();
  game->Tap(kBackArrow);
  EXPECT_TRUE(InRoom(rm_Space));
  EXPECT_NE(ReadSlot(1), saved);
}

TEST_F(Options, TheArrowEndsAPausedHomeScreen) {
  Play play({.room = rm_Admin});
  GoToOptions();
  constexpr int kOpened = 2;
  play.Step(kOpened);
  play.Tap(kBackArrow);
  EXPECT_TRUE(InRoom(rm_Space));
  EXPECT_FALSE(TheWorld().KeptRoom());
}

TEST_F(Options, PadBOnlyResumes) {
  options.padConnected = true;
  PauseAGame();
  Tap("BACK TO GAME");
  TheStage().BackRoom = rm_Admin;
  Pause();
  game->TapPad(engine::PadControl::B);
  EXPECT_TRUE(InRoom(rm_Space));
}

TEST_F(Options, ATipIsShownOnceAndShieldsTheSliders) {
  Launch();
  TheStage().TipTitle = "Wormholes";
  TheStage().TipText = "Dive in.";
  Pause();
  EXPECT_TRUE(game->Sees("Dive in."));
  Slide("Music Volume", 0.1);
  EXPECT_EQ(TheSettings().MusicVolume, 0.5);
  game->Tap(kNowhere);
  EXPECT_TRUE(InRoom(rm_Options));
  EXPECT_FALSE(game->Sees("Dive in."));
  EXPECT_EQ(TheStage().TipTitle, "");
}

}  // namespace
}  // namespace kelvoran
