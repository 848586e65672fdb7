/*
 * Runs the start of the game on a simulated platform and checks what it leaves in the settings,
 * the game state and the save. Settings are stored in their file first, and Relaunch then starts
 * the game again to read them. A save goes through Load, which stores its texts and runs InitGame
 * to turn them into a whole state. The last test pins the seeds derived for sectors and planets.
 */
#include "core/start_up.h"

#include <gtest/gtest.h>

#include "core/saves/save_keys.h"
#include "core/saves/settings_file.h"
#include "core/seeds.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using engine::PadControl;

// The handle ends with the function, before a caller's Relaunch opens the file again. Keys not
// listed keep what was stored earlier.
void StoreSettings(std::initializer_list<std::pair<std::string_view, double>> values) {
  auto file = vruk_sini_open(kSettingsFile);
  for (const auto& [key, value] : values) file.vruk_sini_write_real("main", key, value);
}

// The tests put the main save in the first text and the items in the second; an empty list stands
// for a game with nothing saved.
void Load(const SlotTexts& texts) {
  TheGame().saves->Load(texts);
  InitGame(1);
}

TEST(StartUp, AFirstStartOpensOnANewWorldBehindTheTitle) {
  Driver driver;
  EXPECT_TRUE(InRoom(rm_Space));
  EXPECT_TRUE(TheStage().OnTitleScreen);
  EXPECT_TRUE(driver.Platform().fullScreen);
  EXPECT_EQ(driver.Platform().graphics.antiAliasing, 8);
  EXPECT_EQ(TheSettings().SavesUsed, 1);
  EXPECT_EQ(TheSettings().Gamepad, -1);
  EXPECT_EQ(TheState().CurrentSector(), Sector{});
  EXPECT_GT(TheState().SEED, 0);
  EXPECT_LT(TheState().SEED, kSeedLimit);
  EXPECT_EQ(SaveOpen()->ReadNumber("main", kSeedKey), TheState().SEED);
}

TEST(StartUp, FitsTheMachine) {
  for (const bool touch : {false, true}) {
    EmptyRoom room(rm_Space, {.driver = {.touchSystem = touch, .padConnected = true}});
    EXPECT_EQ(TheSettings().TouchScreen, touch);
    EXPECT_EQ(TheSettings().ZoomMin, touch ? 0.75 : 0.25);
    // A touch screen enlarges the default scale by a fifth: 1.28 * 1.2 = 1.536.
    EXPECT_DOUBLE_EQ(TheSettings().GlobalScale, touch ? 1.536 : 1.28);
    room.ConnectPad(true, 2);
    TheWorld().Restart();
    room.Step();
    EXPECT_EQ(TheSettings().Gamepad, 2);
  }
  // The argument is a sum of levels, and only some sums count: 6 is 2 + 4 and gives 4, while 10 is
  // 2 + 8 and gives 0, not its highest level.
  for (const auto& [levels, level] : {std::pair{2, 2}, {6, 4}, {12, 8}, {4, 0}, {8, 0}, {10, 0}}) {
    EXPECT_EQ(DefaultAntiAliasing(levels), level);
  }
}

TEST(StartUp, ReadsTheSettingsAndDistrustsWildOnes) {
  EmptyRoom room;
  StoreSettings(
      {{"SaveIndex", 3}, {"SavesUsed", 2}, {"MasterVolume", 0.25}, {"Vsync", 1}, {"GlobalScale", 0.9}});
  {
    // The block closes the file before Relaunch reads it. The 5 written for entry 16 is no pad
    // control, so that entry must come back as Start, while entry 0 keeps the Y saved here.
    auto file = vruk_sini_open(kSettingsFile);
    TheSettings().GpMap[0] = PadControl::Y;
    SaveGpMap(file, TheSettings());
    EXPECT_EQ(file.vruk_sini_read_real("g", "g14"), 32788);
    file.vruk_sini_write_real("g", "g16", 5);
  }
  room.Relaunch();
  EXPECT_EQ(TheSettings().SaveIndex, 0);
  EXPECT_EQ(TheSettings().SavesUsed, 2);
  EXPECT_EQ(TheSettings().GlobalScale, 0.9);
  EXPECT_EQ(TheSettings().GpMap[0], PadControl::Y);
  EXPECT_EQ(TheSettings().GpMap[16], PadControl::Start);
  EXPECT_EQ(TheAudio().MasterGain(), 0.25);
  EXPECT_TRUE(room.Platform().graphics.vsync);

  // No saves in use is a valid count and stays 0; a negative or huge one reads as 1. A scale of 0
  // gives the default 1.28 and is not raised to 0.5, as the next test's 0.3 is.
  for (const auto& [stored, read] : {std::pair{0.0, 0}, {-1, 1}, {1e18, 1}}) {
    StoreSettings({{"SavesUsed", stored}, {"SaveIndex", -5}, {"GlobalScale", 0}});
    room.Relaunch();
    EXPECT_EQ(TheSettings().SavesUsed, read);
    EXPECT_EQ(TheSettings().SaveIndex, 0);
    EXPECT_EQ(TheSettings().GlobalScale, 1.28);
  }
}

// The screens are laid out for the GUI Scale knob's range, and for the display's own scale where that lies
// beyond it. An edited file may hold a scale past both.
TEST(StartUp, HoldsAnEditedGuiScaleToTheScalesLaidOutFor) {
  struct Stored {
    Vec2 display;
    double scale;
    double read;
  };
  // The range is 0.5 to 2. A display of 3840 by 2160 has the scale 1.28 * 2 = 2.56, which becomes
  // the upper end there, so 3 reads as 2.56.
  for (const auto& [display, scale, read] :
       {Stored{{1920, 1080}, 2.5, 2}, Stored{{1920, 1080}, 0.3, 0.5}, Stored{{1920, 1080}, 1.7, 1.7},
        Stored{{3840, 2160}, 2.56, 2.56}, Stored{{3840, 2160}, 3, 2.56}}) {
    EmptyRoom room(rm_Space, {.driver = {.displaySize = display}});
    StoreSettings({{"GlobalScale", scale}});
    room.Relaunch();
    EXPECT_DOUBLE_EQ(TheSettings().GlobalScale, read) << display.x << " " << scale;
  }
}

TEST(InitGame, ANewGameKeepsItsMissionAndNothingElse) {
  EmptyRoom room(rm_Space, {.mode = PlayMode::Exploration, .permadeath = false, .name = "Ada"});
  const GameState& state = TheState();
  TheState().Crystal = 5;
  TheState().changes.hackedSectors = {"0,0"};
  Load({});
  EXPECT_EQ(state.GameMode, PlayMode::Exploration);
  EXPECT_FALSE(state.Permadeath);
  EXPECT_EQ(state.SaveName, "Ada");
  EXPECT_EQ(state.Crystal, 400);
  EXPECT_TRUE(state.changes.hackedSectors.empty());
  for (const ResearchProgress& known : {state.ResearchOf(BioKind::Hutant), state.ResearchOf(TechKind::rUrivo),
                                        state.ResearchOf(TechKind::Blank22)}) {
    EXPECT_TRUE(known.level == 1 && known.unchecked);
  }
  EXPECT_EQ(state.PlayerTech, 0);
  // The three starting entries are unchecked but do not add to this total.
  EXPECT_EQ(state.ResearchUncheckedTotal, 0);
  EXPECT_EQ(state.keys.AbilityKey[0], (KeyPair{Key{49}, Key{97}}));
  EXPECT_EQ(state.keys.AbilityKey[9], (KeyPair{Key{48}, Key{96}}));

  for (const auto& [a, b, relation] :
       {std::tuple{14, 23, -1}, {23, 0, -1}, {23, 5, 0}, {1, 21, 0}, {7, 7, 1}, {0, 14, -1}}) {
    EXPECT_EQ(GetAlliance(state.Alliance, a, b), Relation{relation}) << a << ' ' << b;
  }
}

TEST(InitGame, AnAssaultBeginsAHundredSectorsOut) {
  EmptyRoom room(rm_Space, {.mode = PlayMode::Assault, .seed = 77.5});
  const Sector first = TheState().CurrentSector();
  EXPECT_NEAR(std::hypot(first.x, first.y), 100, 1);
  EXPECT_EQ(TheState().linked.front().sector, first);
  EXPECT_EQ(TheState().SectorRouteY, first.y);
  // The save gives the same seed but another position, so the first sector must not follow where
  // the player is.
  Load({"[main]\nSEED=77.5\n[map]\nSectorX=0"});
  EXPECT_EQ((Sector{TheState().FirstSectorX, TheState().FirstSectorY}), first);
}

TEST(InitGame, APendingRespawnLeadsToTheSectorMapButNotBehindTheTitle) {
  EmptyRoom room;
  for (const bool onTitle : {false, true}) {
    TheStage().OnTitleScreen = onTitle;
    // The saved room is the planet in both passes; only the title screen decides whether the
    // respawn overrides it. The step lets the room change.
    Load({"[map]\nRespawn=1\nPlayerRoom=planet"});
    room.Step();
    EXPECT_TRUE(InRoom(onTitle ? rm_Planet : rm_SectorMap));
  }
}

TEST(InitGame, WhatIsOutOfRangeReadsAsItsDefault) {
  EmptyRoom room;
  const GameState& state = TheState();
  // Each is wrong in its own way: negative, too large, the largest int, past an int, not a number,
  // a fraction, no digits.
  for (const std::string wild : {"-7", "999999", "2147483647", "1e300", "nan", "1.5", "text"}) {
    SCOPED_TRACE(wild);
    const auto section = [&](std::string text, std::initializer_list<std::string> keys) {
      for (const std::string& key : keys) text += '\n' + key + '=' + wild;
      return text + '\n';
    };
    Load({section("[main]", {"GameMode", "LinkedTotal", "CharEquipedWeapon", "UpKey1"}) +
              section("[map]", {"SectorDiscoveredSize", "ShipPlanet", "Planet", "PlanetSize"}) +
              section("[abilities]", {"AbilityCaseIndex0", "AbilityCount3"}) +
              section("[research]", {"FoundAddonSize", "BioResearchLvl5"}) +
              section("[factions]", {"Alliance140"}),
          section("[items]", {"InventorySize"}) + section("[EquipedItem]", {"0"}) +
              section("[ItemAddon]", {"0"})});
    EXPECT_EQ(state.GameMode, PlayMode::Darkness);
    EXPECT_EQ(state.linked.size() + state.SectorDiscovered.size(), 2u);
    EXPECT_EQ(state.CharEquipedWeapon, WeaponSet::Small);
    EXPECT_EQ(state.keys.up[0], Key::Up);
    EXPECT_EQ(state.Planet, Biome::Jungle);
    EXPECT_EQ(state.PlanetSize, 3);
    EXPECT_EQ(
        state.FoundAddonSize + state.ResearchOf(BioKind::Dumart).level + state.AbilityCount(AbilityId::Bomb),
        0);
    EXPECT_EQ(GetAlliance(state.Alliance, 14, 0), Relation::Hostile);
    EXPECT_FALSE(state.ShipPlanet || state.AbilityCaseIndex[0] || state.EquipedItem[0] || state.ItemAddon[0]);
    EXPECT_TRUE(state.InventorySize >= 0 && state.InventorySize <= 100);
  }
}

TEST(InitGame, EquipmentOutsideTheInventoryIsTakenOff) {
  EmptyRoom room;
  // With five places, item 4 is the last that exists: slot 2 keeps it, and slot 3, which names 7,
  // is emptied. The save gets -1 for it as well.
  Load({"", "[items]\nInventorySize=5\nInventoryRealSize=250\n[EquipedItem]\n2=4\n3=7\n[ItemAddon]\n4=1"});
  EXPECT_EQ(TheState().InventoryRealSize, 100);
  EXPECT_EQ(TheState().EquipedItem[2], 4);
  EXPECT_EQ(TheState().ItemAddon[4], 1);
  EXPECT_FALSE(TheState().EquipedItem[3]);
  EXPECT_EQ(SaveOpenItems()->ReadNumber("EquipedItem", "3"), -1);
}

TEST(Seeds, AreFrozen) {
  EmptyRoom room(rm_Space, {.seed = 1000});
  const std::pair<Sector, double> sectors[] = {{{0, 0}, 1000},    {{1, 0}, 1002},  {{0, 1}, 1273.5},
                                               {{-1, 0}, 1176.5}, {{0, -1}, 1088}, {{1, 1}, 1318},
                                               {{-2, -2}, 1124}};
  for (const auto& [sector, seed] : sectors) EXPECT_EQ(GetSeed(sector), seed);
  EXPECT_EQ(GetSeed({2, -1}), 1003 + 26.565051177);
  // Whatever sector was asked for last, GetSeed must leave TheRandom at the start of the sequence
  // for the game's seed.
  EXPECT_EQ(TheRandom().Real(1), Random(1000).Real(1));

  for (const auto& [xx, yy, seed] :
       {std::tuple{1, 0, -3}, {-1, 0, 1}, {0, 1, 29}, {0, -1, -27}, {2, 3, 85}}) {
    EXPECT_EQ(PlanetSeed(0, xx, yy), seed);
  }
  // An empty last argument is written as -4.
  EXPECT_EQ(BodyKey({-1, 2}, 0, 3, {}), "-1,2,0,3,-4");
}

}  // namespace
}  // namespace kelvoran
