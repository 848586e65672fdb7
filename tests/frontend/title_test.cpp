#include <algorithm>

#include "actors/player/player.h"
#include "core/saves/secure_store.h"
#include "core/saves/slots.h"
#include "core/scores/scores.h"
#include "driver/layout_check.h"
#include "engine/storage/map_file.h"
#include "engine/storage/memory_file_system.h"
#include "front_end.h"
#include "frontend/title/save_button.h"
#include "frontend/title/title_screen.h"
#include "space/bodies/astral_body.h"

namespace kelvoran {
namespace {

class Title : public FrontEnd {
 protected:
  // Enough for a key's release to be heard.
  static constexpr int kReleaseHeard = 2;

  static const TitleLayout& Layout() { return TheWorld().First<obj_TitleScreenController>()->layout; }

  static Vec2 SlotAt(int index) {
    for (auto& button : TheWorld().All<obj_SaveButton>()) {
      if (button.index == index) return button.Position();
    }
    ADD_FAILURE() << "no slot " << index;
    return {};
  }

  void TapCross(int index) { game->Tap(SlotAt(index) + Vec2{0.6 * Layout().bW, 0}); }

  void Visit(std::string_view page) {
    Tap(page);
    game->Step(2 * kFade);
    ASSERT_FALSE(game->Sees("Credits"));
    game->Tap(kNowhere);
    game->Step(2 * kFade);
    ASSERT_TRUE(game->Sees("Credits"));
  }

  // Changes the settings file behind the game's back.
  void Forge(std::string_view section, std::string_view key, double value) {
    StoreFile(*options.files, kSettingsFile).vruk_sini_write_real(section, key, value);
  }

  bool IsSetAside(int slot) {
    const StoreFile aside(*options.files, SlotFileName(slot) + ".damaged1");
    return !aside.vruk_sini_read_string("main", "main").empty();
  }
};

TEST_F(Title, ANewPlayerIsLedIntoPlayAndFindsTheGameAgain) {
  Launch();
  ASSERT_TRUE(game->StepUntil([&] { return game->Sees("ULVARIN PRESENTS"); }));
  ASSERT_TRUE(game->StepUntil([&] { return game->Sees("PRESS TO CONTINUE"); }));
  EXPECT_FALSE(game->Sees("NEVER!"));
  EXPECT_LT(
      Distance(TheView().Centre(), TheWorld().Nearest<obj_AstralParent>(TheView().Centre())->Position()),
      200);
  SkipIntro();
  EXPECT_NEAR(BoxOf("TRAINING").Centre().y, 540, 1);

  StartNewGame("Assault", "#OFF");
  EXPECT_EQ(TheState().GameMode, PlayMode::Assault);
  EXPECT_FALSE(TheState().Permadeath);
  const double seed = TheState().SEED;

  Pause();
  Tap("BACK TO TITLE");
  EXPECT_TRUE(game->Sees("All unsaved progress will be lost!"));
  Tap("CONFIRM");
  SkipIntro();
  EXPECT_TRUE(game->Sees("Assault"));
  EXPECT_TRUE(game->Sees("Score: 0#Time: 00:00:00"));
  Continue("Agent 1");
  EXPECT_EQ(TheState().SEED, seed);
  EXPECT_FALSE(TheState().Permadeath);
}

TEST_F(Title, TrainingAsksOnlyForAName) {
  LaunchToMenu();
  Tap("TRAINING");
  Tap("Confirm#Training");
  game->Tap({5, 5});
  EXPECT_FALSE(game->Sees("ENTER"));
  Tap("Confirm#Training");
  Tap("Z");
  Tap("ENTER");
  ASSERT_TRUE(ReachesPlay());
  EXPECT_EQ(TheState().GameMode, PlayMode::Training);
  EXPECT_EQ(TheState().SaveName, "Z");
  EXPECT_FALSE(TheState().Permadeath);
}

TEST_F(Title, NoKeyPausesOrGoesFullScreenWhileANameIsTyped) {
  LaunchToMenu();
  const bool fullScreen = game->Platform().IsFullScreen();
  const auto keys = [&](std::initializer_list<Key> typed) {
    for (const Key key : typed) game->TapKey(key);
    game->Step();
    EXPECT_FALSE(InRoom(rm_Options));
    EXPECT_EQ(game->Platform().IsFullScreen(), fullScreen);
  };
  Tap("TRAINING");
  Tap("Confirm#Training");
  keys({Key::Backspace, engine::CharacterKey('J'), Key::Backspace, Key::Escape});
  EXPECT_FALSE(game->Sees("ENTER"));

  Tap("Confirm#Training");
  keys({Key::Backspace, Key::Enter});
  EXPECT_TRUE(game->Sees("ENTER")) << "an empty name waits";
  keys({engine::CharacterKey('J'), Key::Enter});
  ASSERT_TRUE(ReachesPlay());
  EXPECT_EQ(TheState().SaveName, "J");
}

TEST_F(Title, AKeyHeldWhenTheNameKeyboardClosesDoesNothingOnItsRelease) {
  LaunchToMenu();
  Tap("TRAINING");
  Tap("Confirm#Training");
  game->SetKey(Key::Backspace, true);
  game->TapKey(Key::Escape);
  game->SetKey(Key::Backspace, false);
  game->Step(kReleaseHeard);
  EXPECT_FALSE(InRoom(rm_Options));

  Tap("Confirm#Training");
  for (const char letter : {'J', 'K'}) game->TapKey(engine::CharacterKey(letter));
  game->SetKey(Key::Backspace, true);
  game->TapKey(Key::Enter);
  ASSERT_TRUE(ReachesPlay());
  game->SetKey(Key::Backspace, false);
  game->Step(kReleaseHeard);
  EXPECT_FALSE(InRoom(rm_Options));
  EXPECT_EQ(TheState().SaveName, "J");
  // Pressed afresh, it is heard again.
  game->TapKey(Key::Backspace);
  EXPECT_TRUE(game->StepUntil([] { return InRoom(rm_Options); }));
}

TEST_F(Title, APressBesideTheDeathChoiceBringsNoMenuBack) {
  LaunchToMenu();
  Tap("NEW GAME");
  Tap("Exploration", 2);
  Tap("ENTER");
  SkipIntro();
  EXPECT_FALSE(game->Sees("TRAINING"));
  EXPECT_TRUE(game->Sees("#ON"));
}

TEST_F(Title, TheBackdropLeavesNoTraceInAnotherGame) {
  Save({.seed = 5, .name = "Other", .slot = 1});
  Save({.mode = PlayMode::Assault, .seed = 6, .name = "Backdrop", .slot = 2});
  LaunchToMenu();
  const SlotTexts backdrop = ReadSlot(2).value();
  Continue("Other");
  EXPECT_EQ(TheState().SEED, 5);
  EXPECT_EQ(TheState().GameMode, PlayMode::Darkness);
  EXPECT_EQ(ReadSlot(2), backdrop);
}

TEST_F(Title, AGameOnAPlanetIsFilmedThereAndContinuesThere) {
  Save({.prepare = [](GameState& state) { state.PlayerRoom = Level::Planet; }});
  LaunchToMenu();
  ASSERT_TRUE(InRoom(rm_Planet));
  EXPECT_LT(Distance(TheView().Centre(), TheStage().MainPlayer.Get()->Position()), 1);
  Tap("Agent 1", 2);
  EXPECT_TRUE(game->StepUntil([] { return TheStage().MainPlayer.IsInPlay(); }));
  EXPECT_TRUE(InRoom(rm_Planet));
}

TEST_F(Title, SlotsMakeRoomForEachOtherAndADragTapsNothing) {
  Save({.slot = 2});
  LaunchToMenu();
  const double step = Layout().yStep;
  game->Tap(SlotAt(1));
  EXPECT_NEAR(SlotAt(2).y - SlotAt(1).y, step + Layout().bH, 0.01);
  // Slot 2 is armed where it stood, though slot 1 folds up in the same tap.
  game->Tap(SlotAt(2));
  EXPECT_TRUE(game->Sees("CONFIRM"));
  EXPECT_NEAR(SlotAt(2).y - SlotAt(1).y, step, 0.01);

  const Vec2 from = SlotAt(2);
  game->Drag(from, from - Vec2{0, 120});
  EXPECT_NEAR(SlotAt(2).y, from.y - 120, 0.01);
  EXPECT_FALSE(ReachesPlay());
}

// However large the GUI is set, the links beside the list keep out of its column, which scrolls past them:
// wherever the list stands, its slots take their own taps.
TEST_F(Title, AtTheLargestScaleOnANarrowDisplayTheSlotsStillTakeTheirTaps) {
  for (const int lastSlot : {0, 9}) {
    options = {.displaySize = {1024, 768}};
    Save({.mode = PlayMode::Training, .slot = 0});
    if (lastSlot > 0) Save({.slot = lastSlot});
    Forge("main", "GlobalScale", 2);
    LaunchToMenu();
    ASSERT_EQ(TheSettings().SavesUsed, lastSlot + 1);
    StartNewGame("Assault", "#ON");
    EXPECT_EQ(TheState().GameMode, PlayMode::Assault);
  }
}

// On that display, from a first start on, one new game after another leaves the title, each in the slot that
// the one before it left spare: from no game held up to ten.
TEST_F(Title, AtTheLargestScaleOnANarrowDisplayANewGameLeavesTheTitleFromAnyNumberOfSlots) {
  options = {.displaySize = {1024, 768}, .files = std::make_shared<engine::MemoryFileSystem>()};
  Forge("main", "GlobalScale", 2);
  for (int held = 0; held <= 10; ++held) {
    LaunchToMenu();
    // The first slot is the training's, which none of these games takes.
    ASSERT_EQ(TheSettings().SavesUsed, held + 1);
    StartNewGame("Assault", "#ON");
    EXPECT_EQ(TheSettings().SaveIndex, held + 1);
  }
}

// The skull of a game with permanent death stands just clear of a one-figure number beside it. From the tenth
// slot on the number would reach onto it, so it grows towards the face from where a single figure begins; a
// long number with no skull keeps its place.
TEST_F(Title, ALongSlotNumberKeepsOffItsSkull) {
  options = {.displaySize = {1024, 768}};
  Save({.mode = PlayMode::Training, .slot = 0});
  for (const int slot : {8, 9, 10}) Save({.slot = slot});
  Save({.permadeath = false, .slot = 11});
  for (const double scale : {0.5, 1.0, 2.0}) {
    Forge("main", "GlobalScale", scale);
    std::optional<double> figureFromFace;
    for (const int slot : {8, 9, 10, 11}) {
      Forge("main", "SaveIndex", slot);
      LaunchToMenu();
      const std::string number = std::to_string(slot + 1);
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", slot " << number);
      const Rect box = BoxOf(number);
      const double face = SlotAt(slot).x - Layout().bW / 2;
      EXPECT_LT(box.right, face);
      if (slot == 8 || slot == 11) {
        EXPECT_NEAR(box.Centre().x, face - 50 * Layout().s, 0.01);
      } else {
        EXPECT_NEAR(face - box.left, figureFromFace.value(), 0.01);
      }
      if (slot == 8) figureFromFace = face - box.left;
    }
  }
}

// However large the GUI is set, the logo's window keeps inside the display: white runs down both edges of the
// rows that the lettering takes.
TEST_F(Title, AtTheLargestScaleTheLogoKeepsInsideTheDisplay) {
  options = {.render = true, .windowSize = {480, 270}, .files = std::make_shared<engine::MemoryFileSystem>()};
  Forge("main", "GlobalScale", 2);
  Launch();
  ASSERT_TRUE(game->StepUntil([&] { return game->Sees("PRESS TO CONTINUE"); }));
  const engine::Image picture = game->Picture();
  for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; ++y) {
    for (const int x : {0, picture.width - 1}) ASSERT_EQ(picture.At(x, y), kWhite) << x << ", " << y;
  }
}

TEST_F(Title, ADeletedGameStaysDeleted) {
  Save({.name = "Last", .slot = 2});
  Save({.name = "Middle", .slot = 1});
  LaunchToMenu();
  TapCross(1);
  game->Tap(kNowhere);
  TapCross(1);
  EXPECT_TRUE(game->Sees("Middle"));
  TapCross(1);
  EXPECT_FALSE(game->Sees("Middle"));

  Visit("Credits");
  Pause();
  Tap("BACK TO GAME");
  game->Step();
  EXPECT_FALSE(game->Sees("Middle"));
  EXPECT_TRUE(game->Sees("Last"));

  const Vec2 place = SlotAt(2);
  TapCross(2);
  TapCross(2);
  EXPECT_EQ(TheWorld().Count<obj_SaveButton>(), 3);
  EXPECT_NEAR(SlotAt(2).y, place.y, 0.01);

  LaunchToMenu();
  EXPECT_EQ(TheSettings().SavesUsed, 1);
  EXPECT_FALSE(game->Sees("Agent") || game->Sees("Middle") || game->Sees("Last"));
}

TEST_F(Title, AGameThatFailsTheCrossCheckIsSetAside) {
  Save({.name = "Suspect"});
  Forge("saves", "Score1", 99);
  Launch();
  EXPECT_TRUE(game->Sees("Saves Deleted"));
  game->Tap(kNowhere);
  SkipIntro();
  EXPECT_TRUE(game->Sees("NEW GAME"));
  EXPECT_FALSE(game->Sees("Suspect"));
  EXPECT_TRUE(IsSetAside(1));
}

TEST_F(Title, ANewGameSetsAHiddenOneAside) {
  Save({.name = "Hidden"});
  Forge("main", "SavesUsed", 1);
  LaunchToMenu();
  StartNewGame("Darkness", "#ON");
  EXPECT_EQ(TheState().SaveName, "Agent 1");
  EXPECT_TRUE(IsSetAside(1));
}

TEST_F(Title, ASlotFileThatHoldsNoGameIsSetAsideNotOfferedToBeWrittenOver) {
  Save({.name = "Kept"});
  const std::string name = SlotFileName(1);
  ASSERT_TRUE(engine::SaveMapFile(*options.files, name, {{"main:main", "not Base64"}, {"items:items", ""}}));
  std::string planted;
  ASSERT_EQ(options.files->Read(name, planted), engine::FileSystem::Status::Ok);

  LaunchToMenu();
  StartNewGame("Darkness", "#ON");
  std::string kept;
  ASSERT_EQ(options.files->Read(name + ".damaged1", kept), engine::FileSystem::Status::Ok);
  EXPECT_EQ(kept, planted);
  EXPECT_EQ(TheSettings().SaveIndex, 1);
}

TEST_F(Title, APermanentDeathIsRankedOnce) {
  LaunchToMenu();
  StartNewGame("Darkness", "#ON");
  AddScore(TheState(), ScoreKind::Crystal, 2100);
  TheState().Crystal = 0;
  obj_Player& player = *TheStage().MainPlayer.Get();
  // The death, and then the game over's fades, are over well within these.
  constexpr int kDeath = 1000;
  ASSERT_TRUE(game->StepUntil([&] { return (player.hp = 0, TheState().GAMEOVER); }, kDeath));
  game->Step(10 * kFade);
  Pause();
  game->Tap({1870, 60});

  LaunchToMenu();
  Tap("GAME OVER");
  EXPECT_TRUE(game->Sees("Total Score: 4200"));
  game->Tap(kNowhere);
  Tap("Local#Leaderboard");
  game->Step(2 * kFade);
  EXPECT_EQ(std::ranges::count(game->Texts(), "4200", &SeenText::text), 1);
  EXPECT_NEAR(BoxOf("Agent 1").left, 960 - 240, 3);
}

TEST_F(Title, TheLeaderboardIsTheOneTheTitleFound) {
  LaunchToMenu();
  TheSettings().leaderboards.at(0).at(0) = {.score = 777, .name = "Latecomer"};
  Tap("Local#Leaderboard");
  game->Step(2 * kFade);
  ASSERT_TRUE(game->Sees("SURVIVAL"));
  EXPECT_FALSE(game->Sees("Latecomer"));
  EXPECT_FALSE(game->Sees("777"));
}

TEST_F(Title, TheCreditsTurnBackEarlyOrEndByThemselves) {
  LaunchToMenu();
  Tap("TRAINING");
  Tap("Credits");
  // A little into the credits.
  constexpr int kALittle = 5;
  game->Step(kALittle);
  game->Tap(kNowhere);
  game->Step(kFade);
  EXPECT_TRUE(game->Sees("Confirm#Training"));

  Tap("Credits");
  // The credits roll past their last lines well within these.
  constexpr int kToTheEnd = 1500;
  constexpr int kBack = 500;
  ASSERT_TRUE(game->StepUntil([&] { return game->Sees("Special Thanks to:"); }, kToTheEnd));
  EXPECT_TRUE(game->StepUntil([&] { return game->Sees("TRAINING"); }, kBack));
}

TEST_F(Title, TheRatingPromptComesUntilItIsAnswered) {
  Save({});
  Forge("main", "TotalTime", 7200);
  const auto asks = [&] {
    Launch();
    // Long enough for the prompt to have come, if it comes.
    constexpr int kWouldHaveAsked = 110;
    game->Step(kWouldHaveAsked);
    return game->Sees("NEVER!");
  };
  ASSERT_TRUE(asks());
  SkipIntro();
  ASSERT_TRUE(asks());
  Tap("NEVER!");
  EXPECT_FALSE(asks());
}

// At the largest GUI scale the rating prompt's answers keep off "PRESS TO CONTINUE" and the question, the
// leaderboard's column titles keep within the display and under the options gear, and the answers still
// answer where they are drawn.
TEST_F(Title, AtTheLargestScaleThePromptAndTheLeaderboardStandApart) {
  Save({.mode = PlayMode::Exploration});
  Forge("main", "TotalTime", 7200);
  Forge("main", "GlobalScale", 2);
  const auto faults = [&] {
    std::vector<std::string> found;
    for (const LayoutFault& fault :
         FindLayoutFaults(game->Texts(), game->Buttons(),
                          {.display = DisplaySize(), .buttonsCovered = true, .textsClearOfFaces = true}))
      found.push_back(fault.what);
    return found;
  };
  Launch();
  game->Step(110);
  ASSERT_TRUE(game->Sees("NEVER!"));
  EXPECT_EQ(faults(), std::vector<std::string>{});
  Tap("NEVER!");
  game->Step(kFade);
  EXPECT_FALSE(TheSettings().AskRate);

  Tap("Local#Leaderboard");
  game->Step(2 * kFade);
  ASSERT_TRUE(game->Sees("EXPLORATION"));
  EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(Title, OnlyLinksWithATargetOpen) {
  LaunchToMenu();
  for (const std::string_view item : {"Forums", "Trailer", "Version ", "Video Tutorial"}) Tap(item);
  EXPECT_EQ(game->Platform().links, (std::vector<std::string>{"CHANGELOG.md", "docs/playing.md"}));
}

}  // namespace
}  // namespace kelvoran
