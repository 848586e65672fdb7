/*
 * Checks the way between the game state and the two texts of a save, main and items. The tests
 * start a room from given texts or a fixture, save, and then look at the open document, the stored
 * slot or the state after a restart. SaveGame writes state into the open document, SecureSave puts
 * both texts into the slot file, and Relaunch reads them back, so a value has to pass all three to
 * survive. Lists of changes to the world reach the document when they are flushed.
 */
#include "core/saves/save_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/saves/save_keys.h"
#include "core/saves/secure_save.h"
#include "core/saves/slots.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// Opened in binary mode so that line ends stay as stored. A missing file fails the test by name,
// but the function still returns, with an empty text.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::filesystem::path(SAVE_FIXTURES) / name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return (std::ostringstream() << file.rdbuf()).str();
}

// The fixture holds every key that the saver writes, each with a value that is not its default.
TEST(SaveGame, EveryValueSurvivesSaveRestartAndLoad) {
  const IniDocument veteran = IniDocument::Parse(Fixture("veteran.ini"));
  // Empties the open save first, so the text that comes out is drawn from the state alone. A key
  // that the loader or the saver forgot would then be missing from it, instead of surviving as old
  // text.
  const auto writeAfresh = [] {
    TheGame().saves->Load({});
    SaveOpen()->WriteNumber("main", kSeedKey, TheState().SEED);
    SaveAbilities();
    SaveGame(SavedRoom::Planet);
    return SaveOpen()->ToText();
  };
  EmptyRoom room(rm_Planet, {.texts = {veteran.ToText(), "[items]\nInventorySize=9\nInventoryRealSize=7"}});
  EXPECT_EQ(writeAfresh(), veteran.ToText());
  ASSERT_TRUE(SecureSave());

  room.Relaunch();
  EXPECT_EQ(writeAfresh(), veteran.ToText());
  // The first writeAfresh emptied the items text as well, so 9 and 7 can only have come back by
  // way of the state and the stored slot.
  EXPECT_EQ(TheState().InventorySize, 9);
  EXPECT_EQ(TheState().InventoryRealSize, 7);
}

// Never regenerate this file: it guards the format.
TEST(SaveGame, ASlotFileOfTheFirstReleaseStillLoads) {
  EmptyRoom room;
  ASSERT_TRUE(room.Files()->Write(SlotFileName(0), Fixture("veteran.slot")));
  room.Relaunch();
  const GameState& state = TheState();
  EXPECT_TRUE(InRoom(rm_Planet));
  // Compared without tolerance: the text in the file has to give back the very same double.
  EXPECT_EQ(state.SEED, 2718281.8284590452);
  EXPECT_EQ(state.SaveName, "0010");
  EXPECT_EQ(state.GameMode, PlayMode::Exploration);
  EXPECT_EQ(state.Planet, Biome::Volcanic);
  EXPECT_EQ(state.PlanetLightColour, kOrange);
  EXPECT_EQ(state.CharEquipedWeapon, WeaponSet::Big);
  EXPECT_EQ(state.AbilityCaseIndex[0], AbilityId::Speed);
  EXPECT_EQ(state.SectorTempX, -7);
  EXPECT_EQ(state.PlayerTech, 19 * 2 * 0.25);
  EXPECT_EQ(state.ResearchUncheckedTotal, 23 + 19);
  EXPECT_EQ(state.InventorySize, 9);
}

TEST(SaveGame, KeepsTheKeysThatItDoesNotKnow) {
  EmptyRoom room(rm_Space, {.texts = {"[map]\nFieldDensity1,-2,0=0.5\n[abilities]\nPlayerPower=6"}});
  // Writes into the open document rather than a new one, which is what keeps the foreign keys in
  // place.
  SaveGame(SavedRoom::Space);
  EXPECT_EQ(SaveOpen()->ReadNumber("map", "FieldDensity1,-2,0"), 0.5);
  EXPECT_EQ(SaveOpen()->ReadNumber("abilities", "PlayerPower"), 6);
  EXPECT_EQ(TheState().PlayerPower, 6);
}

// Nothing in play reads the label back, so a name that names no room is only replaced by the next save.
TEST(SaveGame, ReadsTheLastRoomByItsExactName) {
  const std::pair<std::string_view, SavedRoom> cases[] = {{"Armory", SavedRoom::Armory},
                                                          {"Admin", SavedRoom::Admin},
                                                          {"armory", SavedRoom::Space},
                                                          {"", SavedRoom::Space}};
  for (const auto& [stored, room] : cases) {
    EmptyRoom here(rm_Space, {.texts = {"[main]\nLastSavedRoom=" + std::string(stored)}});
    EXPECT_EQ(TheState().LastSavedRoom, room) << stored;
  }
}

// Keys that the saver leaves alone would carry these from save to save, though they read as the defaults.
TEST(SaveGame, WritesWhatItReadOverANumberThatIsNone) {
  // 1e400 is too large for a double, so it stands for a number that turns infinite only when it is
  // read. Time=5 is sound and must come through beside the wild ones.
  const std::string wild =
      "[main]\nTime=5\nUpKey1=nan\nFirstSave=inf\nQuest=2.5\n[abilities]\nAbilityCount3=nan\n"
      "AbilityCount4=-inf\nAbilityCaseIndex2=inf\nAbilityCaseIndex3=1e400\n"
      "[factions]\nAlliance52=nan\n[map]\nSectorTempX=inf\n";
  EmptyRoom room(rm_Space, {.texts = {wild, "[items]\nNewSuitAddons=nan\n[EquipedItem]\n0=inf"}});
  ASSERT_TRUE(SecureSave());
  const SlotTexts stored = ReadSlot(1).value();
  for (const std::string& text : {stored.SaveString, stored.SaveStringItems}) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  }
  const IniDocument save = IniDocument::Parse(stored.SaveString);
  // The fallback of 9 differs from the expected defaults, so a key that was never written cannot
  // pass for a stored 0 or -1.
  EXPECT_EQ(save.ReadNumber("abilities", "AbilityCount3", 9), 0);
  EXPECT_EQ(save.ReadNumber("abilities", "AbilityCaseIndex2", 9), -1);
  EXPECT_EQ(save.ReadNumber("main", "UpKey1"), 38);
  EXPECT_EQ(save.ReadNumber("factions", "Alliance52", 9), -1);
  EXPECT_EQ(save.ReadNumber("main", "Time"), 5);
}

TEST(SaveGame, FlushesEachChangeListOnce) {
  EmptyRoom room(rm_Space,
                 {.texts = {"[map]\nPlanetChestOpenTotalP=1\nConvoyXB=1\nConvoyYB=1\nConvoyTimeB=1"}});
  // Drops the other section, so that the whole text can be compared with the map section below.
  SaveOpen()->DeleteSection("main");
  // Some entries meet on one key. Of the two densities for A the later, 0.5, stays. The two chests
  // of P are added to the stored total of 1 and give 3. Convoy B has a time of 0, so its stored
  // place and time are removed and its state alone remains.
  TheState().changes = {
      .satellites = {{"A", SignalState::Hacked}},
      .hackedSectors = {"A"},
      .asteroidFields = {{"A", 0.8}, {"A", 0.5}},
      .mineFields = {{"A", 0.25}},
      .planetMineFields = {{"A", "0010"}},
      .planetSignals = {{"A", SignalState::Destroyed}},
      .rescuedPods = {{"P,0"}, "P", 1},
      .crystalDeposits = {{"A", {2, "011"}}},
      .spaceSpawns = {{"A", 3}},
      .planetSpawns = {{"A", 4}},
      .openedChests = {{"P,1", "P,2"}, "P", 2},
      .convoys = {{"A", {ConvoyState::Visible, {5, 6}, 7}}, {"B", {ConvoyState::Visible, {5, 6}, 0}}},
      .WormHoleSave = "WormHole1,2",
  };
  FlushChangeLists();
  // A second flush must find the lists empty; otherwise the chest total would grow from 3 to 5.
  FlushChangeLists();
  EXPECT_EQ(SaveOpen()->ToText(), IniDocument::Parse(R"([map]
SatelliteStateA=hacked
SectorHackedA=1
FieldDensityA=0.5
MineFieldDensityA=0.25
PlanetMineFieldStateA=0010
PlanetSignalA=destroyed
PlanetDistressSignalP,0=1
PlanetDistressSignalTotalP=1
CrystalDepositA=2
CrystalStringA=011
SpaceSpawnA=3
PlanetSpawnA=4
PlanetChestOpenP,1=1
PlanetChestOpenP,2=1
PlanetChestOpenTotalP=3
ConvoyStateA=visible
ConvoyXA=5
ConvoyYA=6
ConvoyTimeA=7
ConvoyStateB=visible
WormHole1,2=1)")
                                      .ToText());
}

TEST(SaveGame, StoresAlliancesChartsAndTheCoarseClock) {
  EmptyRoom room;
  // Set in one order of the pair and asked for below in the other, 14 before 21.
  TheState().Alliance[21][14] = Relation::Allied;
  SaveAlliances();
  TheState().SectorX = 3;
  ActualizeSectorsDiscovered();
  // The same sector again, which must not enter the list twice.
  ActualizeSectorsDiscovered();
  CoarseClock clock;
  // 241 frames bring this clock to 119, about half a unit a frame, where the level's own clock
  // counts one.
  for (int frame = 0; frame < 241; ++frame) clock.UpdateTime();

  TheWorld().GoTo(rm_Transition);
  room.Step();
  EXPECT_EQ(GetAlliance(TheState().Alliance, 14, 21), Relation::Allied);
  EXPECT_EQ(TheState().SectorDiscovered, (std::vector<PlaceKey>{"0,0", "3,0"}));
  EXPECT_EQ(TheState().Time, 119);
}

// A sector found past the longest list that the loader takes would be lost at the next start.
TEST(SaveGame, TheChartsHoldNoMoreThanTheLoaderTakes) {
  EmptyRoom room;
  GameState& state = TheState();
  // Starts at the present length, because a new game already has a sector on its charts. The
  // fillers all lie in row 1, so none of them is the sector visited below.
  for (int n = std::ssize(state.SectorDiscovered); n < kLongestCharts; ++n)
    state.SectorDiscovered.push_back(SectorKey({n, 1}));
  SaveGame(SavedRoom::Space);
  state.SectorX = -5;
  ActualizeSectorsDiscovered();
  const std::vector<PlaceKey> held = state.SectorDiscovered;
  // The list was full, so the new sector is left out and no older one is pushed off.
  EXPECT_EQ(std::ssize(held), kLongestCharts);

  TheWorld().GoTo(rm_Transition);
  room.Step();
  EXPECT_EQ(TheState().SectorDiscovered, held);
}

}  // namespace
}  // namespace kelvoran
