// The saves under the real levels and the real title.

#include <gtest/gtest.h>

#include <sstream>

#include "actors/player/player.h"
#include "core/controller_parent.h"
#include "core/hud_base.h"
#include "core/saves/secure_save.h"
#include "core/saves/secure_store.h"
#include "core/saves/slots.h"
#include "engine/storage/memory_file_system.h"
#include "home/base/buttons.h"
#include "space/bodies/planet.h"
#include "space/player/ship.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// Enough for a game just started to have settled.
constexpr int kStarted = 2;
constexpr int kRelaunched = 3;

// Time for the ship to have arrived before a test moves it or saves.
constexpr int kArrival = 3 * kSecond;

// Needs a ship in the world, as the result of First is dereferenced unchecked: call it in the
// space level.
obj_Ship& TheShip() { return *TheWorld().First<obj_Ship>(); }

TEST(Saves, TheOptionsArrowSavesThePausedLevelAsItStands) {
  Play play;
  play.Step(kArrival);
  obj_Ship& ship = TheShip();
  // Position, health and spawn value are all moved off their starting values, so that a fresh game
  // could not pass for the saved one.
  ship.MoveBy({700, -300});
  ship.hp = ship.maxHp / 2;
  TheWorld().First<obj_ControllerParent>()->spawnProv = 0.25;

  play.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Options));
  // Taken while the level is paused, so the saved position can be compared exactly.
  const Vec2 spot = ship.Position();
  play.Step();
  play.Tap(BackArrowPlace());
  ASSERT_TRUE(InRoom(rm_Space));

  play.Relaunch();
  // The save holds health as a share of the maximum, so half of maxHp reads as 0.5.
  EXPECT_NEAR(TheState().SpaceHp, 0.5, 0.01);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((Vec2{TheState().PlayerX, TheState().PlayerY}), spot);
  EXPECT_NEAR(SaveOpen()->ReadNumber("map", "SpaceSpawn0,0"), 0.25, 0.01);
}

TEST(Saves, TheTitleKeepsAGameWhoseSaveWasCutOffAnywhere) {
  bool struck = true;
  // Cuts the save at its first file call, then its second, and so on, until a round is not struck.
  // A save of five calls would take six rounds, the last one whole.
  for (int nth = 1; struck; ++nth) {
    SCOPED_TRACE(nth);
    Play play;
    // Unchecked: it relies on Play running on a file system in memory.
    auto& files = static_cast<engine::MemoryFileSystem&>(*play.Files());
    play.Step(kStarted);
    TheState().Score = 500;
    files.CutAtCall(nth);
    const bool saved = SecureSave();
    struck = files.Recover();

    play.Relaunch();
    play.Step(kStarted);
    EXPECT_EQ(TheSettings().SavesUsed, 2);
    EXPECT_EQ(CheckSlot(1), SlotStatus::Running);
    // A save that reported success must hold 500. After a reported failure the earlier save, with
    // a score of 0, will do as well.
    EXPECT_TRUE(TheState().Score == 500 || (!saved && TheState().Score == 0));
  }
}

TEST(Saves, AFailedSaveIsNeverAnnouncedAsDone) {
  // The round without a failure shows that the good messages do appear when the save works.
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails);
    Play play;
    play.Step(kArrival);
    auto& files = static_cast<engine::MemoryFileSystem&>(*play.Files());
    // Nothing recovers the files afterwards, so the cut is expected to fail both saves below.
    if (fails) files.CutAtCall(1);
    // Whichever is said first, the other must not follow.
    const auto announced = [&](std::string_view good) {
      bool warned = false;
      const bool said = play.StepUntil([&] {
        // Collected over all the frames, and before the good text is looked for, so a warning in
        // the same frame counts too.
        warned |= play.Sees("Saving failed!");
        return play.Sees(good);
      });
      // Exactly one of the two must have been seen: neither is as wrong as both.
      EXPECT_NE(said, warned);
      return said;
    };

    InGameSave(*TheStage().MainPlayer.Get());
    EXPECT_EQ(announced("Mission Saved"), !fails);
    TheWorld().GoTo(rm_Research);
    EXPECT_EQ(announced("Progress Saved!"), !fails);
  }
}

// The save text of a game in that level, with every value replaced that does not decide the room.
std::string GarbledSave(Level level, const std::string& wild) {
  Play play({.prepare = [=](GameState& state) { state.PlayerRoom = level; }});
  // Written so that these keys have lines in the text to garble; the 1 itself is replaced below.
  for (const char* key :
       {"PlanetSpawn", "CrystalDeposit", "MineDensity", "SpaceSpawn0,0", "FieldDensity0,0,0"})
    SaveOpen()->WriteNumber("map", key, 1);
  SecureSave();
  std::istringstream lines(GetIniString(1));
  std::string garbled;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    // Lines without an equals sign, such as section headings, stay whole. "Respawn=" includes its
    // sign so that longer keys with that beginning are still garbled.
    const bool kept = equals == line.npos || line.starts_with("PlayerRoom") || line.starts_with("Respawn=") ||
                      line.starts_with("GAMEOVER") || line.starts_with("PlanetCoordenates");
    // Keeps the key and its sign: with a wild value of 1e9, "Score=500" becomes "Score=1e9".
    garbled += (kept ? line : line.substr(0, equals + 1) + wild) + '\n';
  }
  return garbled;
}

TEST(Saves, AHostileSlotCrashesNeitherLevelNorTheTitle) {
  for (const Level level : {Level::Space, Level::Planet}) {
    for (const std::string wild : {"0", "-1", "1000", "1e9", "-1e9", "1e15", "-1e15", "1e-300", "nan", ""}) {
      SCOPED_TRACE(wild);
      Play play({.texts = {GarbledSave(level, wild)}});
      play.Step(kSecond);
      // The level loaded from garbled values must also be able to save itself, and the title then
      // has to accept that save.
      EXPECT_TRUE(SecureSave());
      play.Relaunch();
      play.Step(kRelaunched);
      EXPECT_NE(CheckSlot(1), SlotStatus::Tampered);
    }
  }
}

// The settings file of a game in slot 1, with every value replaced.
void GarbleSettings(engine::FileSystem& files, const std::string& wild) {
  StoreFile file(files, kSettingsFile);
  for (const char* key : {"BetaAdvice", "GlobalScale", "TotalTime", "AskRate", "SavesUsed", "SaveIndex",
                          "AnalogicSensibility", "ShowTips", "MasterVolume", "MusicVolume", "EffectsVolume",
                          "RurivoTalk", "VibrationOn", "AntiAliasing", "Vsync", "Interpolation", "Zoom"}) {
    file.vruk_sini_write_string("main", key, wild);
  }
  for (int slot = 0; slot < 3; ++slot) {
    file.vruk_sini_write_string("saves", Numbered("Score", slot), wild);
    file.vruk_sini_write_string("saves", Numbered("Time", slot), wild);
  }
  for (int mode = 0; mode < 3; ++mode) {
    for (int place = 0; place < 10; ++place) {
      // Keys run from "0,0" to "2,9", which makes 30 scores and 30 names.
      const std::string key = std::to_string(mode) + ',' + std::to_string(place);
      file.vruk_sini_write_string("LeaderboardScore", key, wild);
      file.vruk_sini_write_string("LeaderboardName", key, wild);
    }
  }
  for (int i = 0; i < 23; ++i) file.vruk_sini_write_string("g", Numbered("g", i), wild);
}

// Whether the game that was saved in slot 1 is still on disk, in place or set aside.
bool IsKept(engine::FileSystem& files) {
  for (const std::string& name : {SlotFileName(1), SlotFileName(1) + ".damaged1"}) {
    const std::string save = StoreFile(files, name).vruk_sini_read_string("main", "main");
    // A missing time reads as -1 and an unplayed game has 0, so neither passes for the game that
    // was saved.
    if (IniDocument::Parse(save).ReadNumber("main", "Time", -1) > 0) return true;
  }
  return false;
}

TEST(Saves, AHostileSettingsFileCrashesNothingAndLosesNoGame) {
  for (const std::string wild : {"-1", "0", "1e15", "-1e15", "1e300", "nan", "", "Señal#\n#"}) {
    SCOPED_TRACE(wild);
    Play play;
    play.Step(kStarted);
    // Saved before the settings are garbled, so that there is a game to lose.
    ASSERT_TRUE(SecureSave());
    GarbleSettings(*play.Files(), wild);

    // Past the notices, which may have been asked for.
    play.Relaunch();
    bool opened = false;
    // Up to four rounds of waiting and tapping, ending as soon as the leaderboard's button can be
    // tapped.
    for (int tries = 0; tries < 4 && !opened; ++tries) {
      play.Step(kSecond);
      play.Tap({470, 540});
      play.Step(kSecond);
      opened = play.TapText("Local#Leaderboard");
    }
    EXPECT_TRUE(opened);
    play.Step(2 * kSecond);
    EXPECT_TRUE(IsKept(*play.Files()));
  }
}

TEST(TakeOff, InTheMiddleOfALevelGivesTheViewAndTheHudBack) {
  Play play;
  play.Step(kArrival);
  // Called directly in mid-level: the view narrows to 500 and the HUD goes at once, and both must
  // be back a second later.
  TheShip().TakeOffSpace(*TheWorld().First<obj_Planet>());
  EXPECT_DOUBLE_EQ(TheView().width, 500);
  EXPECT_FALSE(TheStage().GUI.IsInPlay());
  play.Step(kSecond + 1);
  EXPECT_NEAR(TheView().width, 2000, 1e-6);
  EXPECT_TRUE(TheStage().GUI.IsInPlay());
}

}  // namespace
}  // namespace kelvoran
