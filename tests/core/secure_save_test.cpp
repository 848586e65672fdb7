/*
 * Tries to break saving and checks that a player loses at most the save under way. A save goes
 * through a pending file, the settings with their copies of the slot's figures, and the slot file
 * itself; start-up finishes or drops what was left, and CheckSlot compares the two sides. The
 * fault tests number their games as chapters, make one file call fail, recover the files,
 * relaunch, and see which chapter loads. The slot tests plant damaged, foreign or oversized files
 * and check that they are set aside, and that whatever loads can be saved again.
 */
#include "core/saves/secure_save.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "core/change_lists.h"
#include "core/saves/base64.h"
#include "core/saves/save_game.h"
#include "core/saves/secure_store.h"
#include "core/saves/slots.h"
#include "driver/temporary_folder.h"
#include "engine/storage/map_file.h"
#include "engine/storage/memory_file_system.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using engine::MemoryFileSystem;

// The cast is unchecked, so this is for rooms with the default file system, not for those that are
// given a TemporaryFolder.
MemoryFileSystem& FilesOf(Driver& driver) { return static_cast<MemoryFileSystem&>(*driver.Files()); }

// Marks the state and the items text with one number, so that a mixture of two games shows.
bool SaveChapter(int chapter) {
  // A slot whose clock never ran counts as holding no game, so the time has to be above -1 as
  // well.
  TheState().Time = 100 * chapter;
  TheState().Score = TheState().Crystal = chapter;
  SaveOpenItems()->WriteNumber("items", "chapter", chapter);
  return SecureSave();
}

// Of the game that start-up loaded from slot 1, which must be whole and pass the cross-check.
int LoadedChapter() {
  EXPECT_EQ(CheckSlot(1), SlotStatus::Running);
  EXPECT_EQ(TheSettings().SaveIndex, 1);
  // Counts up to the highest slot in use, empty ones included: slots 0 and 1 make 2.
  EXPECT_EQ(TheSettings().SavesUsed, 2);
  // The chapter comes from the items text and the crystal from the main text, so a slot that is
  // half old and half new fails the comparison.
  const int chapter = SaveOpenItems()->ReadWhole("items", "chapter");
  EXPECT_EQ(TheState().Crystal, chapter);
  return chapter;
}

using Fault = void (*)(MemoryFileSystem&, int nth);

// The first makes a single call fail. The other two cut the files off at that call, and differ in
// whether names that were not yet flushed are kept or lost.
constexpr Fault kFaults[] = {
    [](MemoryFileSystem& files, int nth) { files.FailCall(nth); },
    [](MemoryFileSystem& files, int nth) { files.CutAtCall(nth, MemoryFileSystem::UnflushedNames::Kept); },
    [](MemoryFileSystem& files, int nth) { files.CutAtCall(nth, MemoryFileSystem::UnflushedNames::Lost); },
};

// Runs the trial with each kind of fault at each file call in turn. It returns whether the fault struck.
void ForEveryFault(const std::function<bool(Fault, int nth)>& trial) {
  for (const Fault fault : kFaults) {
    int nth = 1;
    // Goes on until a trial makes fewer calls than nth, when the fault no longer strikes. A
    // failure ends the loop too, so the trace shows the first call that breaks the rule.
    for (bool struck = true; struck && !testing::Test::HasFailure(); ++nth) {
      SCOPED_TRACE(nth);
      struck = trial(fault, nth);
    }
    // With k calls struck, nth ends at k + 2, so this asks for at least four. Without it, a trial
    // whose fault never struck would pass without testing anything.
    EXPECT_GT(nth, 5);
  }
}

TEST(SecureSave, LeavesTheOldGameOrTheNewWhateverCallFails) {
  ForEveryFault([](Fault fault, int nth) {
    EmptyRoom room;
    EXPECT_TRUE(SaveChapter(1));
    fault(FilesOf(room), nth);
    const bool saved = SaveChapter(2);
    // Has to come before the relaunch, so that start-up meets working files, with only the traces
    // of the fault left in them.
    const bool struck = FilesOf(room).Recover();
    room.Relaunch();
    // A save that reported success must be there. One that reported failure may have left either
    // chapter, but never less than the first.
    EXPECT_GE(LoadedChapter(), saved ? 2 : 1);
    return struck;
  });
}

TEST(SecureSave, LeavesANewSlotEmptyOrWhole) {
  ForEveryFault([](Fault fault, int nth) {
    EmptyRoom room;
    fault(FilesOf(room), nth);
    const bool saved = SaveChapter(1);
    const bool struck = FilesOf(room).Recover();
    room.Relaunch();
    // After a failed save an empty slot is fine, but if there is anything in it, it must be the
    // whole game.
    if (saved || CheckSlot(1) != SlotStatus::Empty) {
      EXPECT_EQ(LoadedChapter(), 1);
    }
    return struck;
  });
}

// Fails a save after the settings have taken its copies, and before its file is in place.
void LeaveAPendingSave(Driver& driver, int chapter) {
  constexpr int kCallsAfterTheSettings = 3;
  MemoryFileSystem& files = FilesOf(driver);
  // Creates the slot first, so that the next two saves both replace an existing one and make the
  // same number of file calls.
  ASSERT_TRUE(SaveChapter(chapter - 2));
  const int before = files.Calls();
  ASSERT_TRUE(SaveChapter(chapter - 1));
  // Faults are counted from the moment they are set. The save just measured made Calls() - before
  // calls, and this picks the first of the last three: of 12 calls, the tenth.
  files.FailCall(files.Calls() - before - kCallsAfterTheSettings + 1);
  ASSERT_FALSE(SaveChapter(chapter));
  files.Recover();
  // Makes sure that the fault hit the intended step. If a save came to make its calls in another
  // order, the tests that build on this would check something else.
  ASSERT_EQ(files.Probe(SlotFileName(1) + ".pending"), MemoryFileSystem::Status::Ok);
}

TEST(SecureSave, SurvivesASecondFaultInTheNextSave) {
  ForEveryFault([](Fault fault, int nth) {
    EmptyRoom room;
    LeaveAPendingSave(room, 3);
    fault(FilesOf(room), nth);
    // The result does not matter here: chapter 4 may be lost, but the pending chapter 3 may not.
    SaveChapter(4);
    const bool struck = FilesOf(room).Recover();
    room.Relaunch();
    // The save of chapter 3 reported failure, yet its pending file was complete, so it counts as
    // the least that must load.
    EXPECT_GE(LoadedChapter(), 3);
    return struck;
  });
}

TEST(SecureSave, SurvivesASecondFaultInTheNextStartUp) {
  ForEveryFault([](Fault fault, int nth) {
    EmptyRoom room;
    LeaveAPendingSave(room, 3);
    fault(FilesOf(room), nth);
    room.Relaunch();
    // A start-up under a fault may fail to reach the slot, but must not take the half-finished
    // save for a forged one. The second relaunch, on sound files, then has to bring chapter 3.
    EXPECT_NE(CheckSlot(1), SlotStatus::Tampered);
    const bool struck = FilesOf(room).Recover();
    room.Relaunch();
    EXPECT_EQ(LoadedChapter(), 3);
    return struck;
  });
}

TEST(SecureSave, APendingSaveThatIsDamagedLeavesTheOneBefore) {
  ForEveryFault([](Fault fault, int nth) {
    EmptyRoom room;
    MemoryFileSystem& files = FilesOf(room);
    LeaveAPendingSave(room, 3);
    const std::string pending = SlotFileName(1) + ".pending";
    // Flushed before the fault is set, so that a cut cannot take the rubbish back.
    EXPECT_TRUE(files.Write(pending, "rubbish") && files.Flush(pending));
    fault(files, nth);
    room.Relaunch();
    EXPECT_NE(CheckSlot(1), SlotStatus::Tampered);
    const bool struck = files.Recover();
    room.Relaunch();
    // The settings already hold the figures of chapter 3, so the slot's chapter 2 must still pass
    // the cross-check against them.
    EXPECT_EQ(LoadedChapter(), 2);
    return struck;
  });
}

TEST(SecureSave, WritesThroughNoLinkInTheSaveFolder) {
  const auto folder = std::make_shared<TemporaryFolder>();
  const TemporaryFolder elsewhere;
  const std::filesystem::path victim = elsewhere.Path() / "victim";
  std::ofstream(victim) << "precious";
  // Links need a real folder, so this room does not run on the memory file system.
  EmptyRoom room(rm_Space, {.driver = {.files = folder}});
  ASSERT_TRUE(SaveChapter(1));
  // The names that a save may write to on its way. Opening a link among them for writing would
  // empty the victim outside the folder.
  for (const std::string& name : {SlotFileName(1) + ".pending", SlotFileName(1) + ".pending.new",
                                  SlotFileName(1) + ".new", std::string(kSettingsFile) + ".new"}) {
    std::filesystem::create_symlink(victim, folder->Path() / name);
  }

  EXPECT_TRUE(SaveChapter(2));
  std::string kept;
  std::getline(std::ifstream(victim), kept);
  EXPECT_EQ(kept, "precious");
  room.Relaunch();
  EXPECT_EQ(LoadedChapter(), 2);
}

TEST(SecureSave, TellsOfAFailureInRedEvenWithTheDroidSilent) {
  EmptyRoom room;
  TheSettings().RurivoTalk = false;
  FilesOf(room).CutAtCall(1);
  EXPECT_FALSE(SaveChapter(1));
  TheWorld().GoTo(rm_SectorMap);
  constexpr int kTold = 2;
  room.Step(kTold);
  ASSERT_TRUE(room.Sees("Saving failed!"));
  EXPECT_EQ(room.FindText("Saving failed!")->style.color, kRed);

  // The next save that succeeds must take the warning away again.
  FilesOf(room).Recover();
  EXPECT_TRUE(SaveChapter(1));
  room.Step();
  EXPECT_FALSE(room.Sees("Saving failed!"));
}

TEST(SecureSave, NeverSavesTheTitlesBackdrop) {
  EmptyRoom room;
  room.Relaunch();
  // A relaunch ends on the title screen, where saving is refused. Tests that save after a relaunch
  // therefore clear OnTitleScreen first.
  EXPECT_FALSE(SaveChapter(1));
  EXPECT_EQ(CheckSlot(0), SlotStatus::Empty);
}

TEST(SecureSave, TakesInTheRoomAndCountsThePlayTime) {
  // Reports its change only when the save asks for it. The value reaches the file only if the hook
  // runs before the change lists are written.
  struct Field : GameObject {
    void OnSecureSave() override { TheState().changes.asteroidFields.push_back({"0,0,0", 0.7}); }
  };
  EmptyRoom room(rm_Research);
  TheWorld().Create<Field>({});
  TheState().Time = 1;
  ASSERT_TRUE(SecureSave());
  ASSERT_TRUE(SecureSave());
  room.Relaunch();
  EXPECT_EQ(SaveOpen()->ReadNumber("map", "FieldDensity0,0,0"), 0.7);
  EXPECT_EQ(TheState().LastSavedRoom, SavedRoom::Research);
  EXPECT_EQ(TheSettings().TotalTime, 2);
}

TEST(SecureSave, LabelsTheRoomThatItRanIn) {
  // Several rooms share a label: both maps are stored as Map, and the options as Admin.
  const std::pair<Room, std::string_view> labels[] = {
      {rm_Abilities, "Skills"}, {rm_SectorMap, "Map"},     {rm_Map, "Map"},
      {rm_Equipment, "Armory"}, {rm_Research, "Research"}, {rm_Space, "Space"},
      {rm_Planet, "Planet"},    {rm_Admin, "Admin"},       {rm_Options, "Admin"},
  };
  for (const auto& [room, label] : labels) {
    EmptyRoom here(room);
    ASSERT_TRUE(SecureSave());
    EXPECT_EQ(IniDocument::Parse(GetIniString(1)).ReadText("main", "LastSavedRoom"), label) << room.name;
  }
}

TEST(Slots, ALostSettingsFileIsRebuiltWhateverCallFails) {
  for (const bool damaged : {false, true}) {
    ForEveryFault([=](Fault fault, int nth) {
      EmptyRoom room(rm_Space, {.slot = 0});
      MemoryFileSystem& files = FilesOf(room);
      SaveChapter(1);
      // Leaves slot 1 empty between two games, so the rebuilding must not stop at the first gap.
      // The highest slot, 2, makes SavesUsed 3.
      TheSettings().SaveIndex = 2;
      SaveChapter(2);
      const std::string name(kSettingsFile);
      // Flushed in both cases, so that the loss itself is settled before the fault is set.
      EXPECT_TRUE(damaged ? files.Write(name, "rubbish") && files.Flush(name)
                          : files.Remove(name) && files.FlushFolder());

      fault(files, nth);
      room.Relaunch();
      EXPECT_NE(CheckSlot(0), SlotStatus::Tampered);
      const bool struck = files.Recover();
      room.Relaunch();
      EXPECT_EQ(TheSettings().SavesUsed, 3);
      EXPECT_EQ(CheckSlot(0), SlotStatus::Running);
      EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
      EXPECT_EQ(CheckSlot(2), SlotStatus::Running);
      return struck;
    });
  }
}

TEST(Slots, ADamagedFileIsKeptAndTheGameStarts) {
  for (const std::string& name :
       {SlotFileName(1), SlotFileName(1) + ".pending", std::string(kSettingsFile)}) {
    EmptyRoom room;
    MemoryFileSystem& files = FilesOf(room);
    SaveChapter(1);
    std::string bytes;
    files.Read(SlotFileName(1), bytes);
    // A slot file that is one byte short serves as the damage under each of the three names.
    bytes.pop_back();
    ASSERT_TRUE(files.Write(name, bytes));

    room.Relaunch();
    room.Step();
    // Only damage to the slot's own file costs the game. A broken pending file or settings file
    // leaves the slot whole.
    EXPECT_EQ(CheckSlot(1), name == SlotFileName(1) ? SlotStatus::Empty : SlotStatus::Running) << name;
    std::string kept;
    files.Read(name + ".damaged1", kept);
    EXPECT_EQ(kept, bytes) << name;
  }
}

// A map that holds no game must not pass for an empty slot: a new game there would write over it.
TEST(Slots, AFileThatHoldsNoGameIsSetAsideBeforeItIsWrittenOver) {
  const std::string game = "[main]\nTime=5\n[score]\nScore=0\n";
  const std::string items = EncodeBase64("[items]\nInventorySize=0\n");
  // Each case spoils one thing and leaves the rest sound, so that no other check can refuse it
  // first. The binary text is given with its length, or it would end at its first zero byte.
  const std::pair<std::string_view, engine::TextMap> cases[] = {
      {"not Base64", {{"main:main", "%% not Base64 %%"}, {"items:items", items}}},
      {"binary",
       {{"main:main", EncodeBase64(std::string("\0\xff\x1b[main]\0Time=5", 17))}, {"items:items", items}}},
      {"no clock", {{"main:main", EncodeBase64("[main]\nCrystal=900\n")}, {"items:items", items}}},
      {"a clock that never ran",
       {{"main:main", EncodeBase64("[main]\nTime=-1\nCrystal=900\n")}, {"items:items", items}}},
      {"no items", {{"main:main", EncodeBase64(game)}, {"items:items", "%%"}}},
      {"something else", {{"main:TotalTime", EncodeBase64("100")}}},
      {"empty texts", {{"main:main", ""}, {"items:items", ""}}},
      {"nothing", {}},
  };
  for (const auto& [kind, map] : cases) {
    SCOPED_TRACE(kind);
    const auto folder = std::make_shared<TemporaryFolder>();
    EmptyRoom room(rm_Space, {.driver = {.files = folder}});
    // Planted after the start, so that CheckSlot and BeginSlot meet the file and not start-up.
    ASSERT_TRUE(engine::SaveMapFile(*folder, SlotFileName(1), map));
    std::string planted;
    ASSERT_EQ(folder->Read(SlotFileName(1), planted), engine::FileSystem::Status::Ok);
    // The last two cases hold nothing worth keeping, so no damaged copy may appear for them.
    const bool holdsSomething = kind != "empty texts" && kind != "nothing";

    EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
    EXPECT_TRUE(BeginSlot(1));
    std::string kept;
    EXPECT_EQ(folder->Read(SlotFileName(1) + ".damaged1", kept) == engine::FileSystem::Status::Ok,
              holdsSomething);
    if (holdsSomething) {
      EXPECT_EQ(kept, planted);
    }
  }
}

// A few bytes that claim a million entries must not swell the game, nor make its slot too large to save.
TEST(Slots, WildCountsAreCutToWhatAGameHoldsAndTheGameSavesAgain) {
  // The length follows the last usable entry, not the claimed total. Index 999999 lies beyond what
  // a game takes, which leaves 1; index 9999 is the last one allowed and gives 10000.
  const std::pair<std::string, int> cases[] = {
      {"[main]\nLinkedTotal=1000000\nLinkedX999999=5\nLinkedY999999=5\n"
       "[map]\nSectorDiscoveredSize=1000000\nSectorDiscovered999999=3,3\n",
       1},
      {"[main]\nLinkedTotal=1000000\nLinkedX9999=5\n[map]\nSectorDiscoveredSize=20000\nSectorDiscovered9999="
       "3,3\n",
       10000},
  };
  for (const auto& [wild, length] : cases) {
    const auto folder = std::make_shared<TemporaryFolder>();
    EmptyRoom room(rm_Space, {.texts = {"[main]\nTime=5\n" + wild, ""}, .driver = {.files = folder}});
    EXPECT_EQ(std::ssize(TheState().linked), length);
    EXPECT_EQ(std::ssize(TheState().SectorDiscovered), length);
    ASSERT_TRUE(SaveChapter(1));
    EXPECT_LT(GetIniString(1).size(), kLargestSlotTexts / 4);
    room.Relaunch();
    EXPECT_EQ(LoadedChapter(), 1);
    TheStage().OnTitleScreen = false;
    EXPECT_TRUE(SaveChapter(2));
  }
}

// The worst slot that a hand can make: both lists as long as the game takes them, with only their last
// entries there; twenty thousand changes to the world of one digit each; no abilities and no alliances, which
// a save adds; and junk that survives every save, up to the most that the game still saves again. One byte
// more and it is set aside; as it is, it loads, and saves at once whatever a save may write, and loads again.
TEST(Slots, AHandMadeSlotLoadsOnlyIfTheGameCanSaveItAgainAndAgain) {
  constexpr int kChanges = 20000;
  const auto place = [](int n) { return std::to_string(n) + ",0"; };
  std::string lists =
      "[main]\nTime=5\nLinkedTotal=10000\nLinkedX9999=5\n[map]\nSectorDiscoveredSize=10000\n"
      "SectorDiscovered9999=3,3\n";
  for (int n = 0; n < kChanges; ++n) lists += kSpaceSpawnKey + place(n) + "=1\n";
  lists += "[junk]\n";
  // A lone carriage return, which a save writes in two bytes.
  const auto worst = [&](std::size_t extra) {
    SaveTexts bare;
    bare.Load({lists, ""});
    // The space left once everything that a save may add to the lists is counted. It is halved
    // below, because each carriage return takes two bytes when saved.
    const std::size_t fill = kLargestSlotTexts - MostSavedSize(bare) - 6;
    return SlotTexts{lists + "j=" + std::string(fill / 2 + extra, '\r') + "x\n", ""};
  };
  const auto plant = [](TemporaryFolder& folder, const SlotTexts& texts) {
    ASSERT_TRUE(engine::SaveMapFile(folder, SlotFileName(1),
                                    {{"main:main", EncodeBase64(texts.SaveString)}, {"items:items", ""}}));
  };
  // Everything that a save writes, each number as wide as it comes.
  const auto saveAll = [&] {
    GameState& state = TheState();
    state.Time = state.Crystal = state.PointsLeft = 1.0 / 3;
    for (auto& ability : state.abilities) ability.AbilityCount = std::numeric_limits<int>::min();
    // Writes over the same twenty thousand keys that the planted text holds with one digit each,
    // so each line grows as much as it can.
    for (int n = 0; n < kChanges; ++n) state.changes.spaceSpawns.push_back({place(n), -1.0 / 3});
    SaveAbilities();
    SaveAlliances();
    return SecureSave();
  };

  const auto refused = std::make_shared<TemporaryFolder>();
  EmptyRoom room(rm_Space, {.driver = {.files = refused}});
  plant(*refused, worst(1));
  EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
  EXPECT_EQ(refused->Probe(SlotFileName(1) + ".damaged1"), engine::FileSystem::Status::Ok);

  const auto folder = std::make_shared<TemporaryFolder>();
  plant(*folder, worst(0));
  EmptyRoom loaded(rm_Space, {.texts = worst(0), .driver = {.files = folder}});
  EXPECT_EQ(CheckSlot(1), SlotStatus::Running);
  EXPECT_EQ(std::ssize(TheState().linked), 10000);
  EXPECT_EQ(std::ssize(TheState().SectorDiscovered), 10000);
  // Taken before the first save. That save may only fill the space already counted, so the bound
  // must not rise afterwards, or repeated saves would creep past the limit.
  const std::size_t most = MostSavedSize(*TheGame().saves);
  EXPECT_LE(most, kLargestSlotTexts);
  ASSERT_TRUE(saveAll());
  EXPECT_LE(MostSavedSize(*TheGame().saves), most);
  loaded.Relaunch();
  EXPECT_EQ(CheckSlot(1), SlotStatus::Running);
  EXPECT_EQ(TheState().Time, 1.0 / 3);
  EXPECT_EQ(std::ssize(TheState().linked), 10000);
  TheStage().OnTitleScreen = false;
  EXPECT_TRUE(saveAll());
}

// The room in which a game goes on adds to its first save by itself: the spawn of its sector or of its
// planet, or, where the ship waits for its respawn, the research and the designs that every arrival in the
// home dimension writes. A hand-made slot as large as the game loads still saves there at once.
TEST(Slots, TheLargestSlotThatLoadsSavesAtOnceInTheRoomWhereItGoesOn) {
  // The three ways for a game to go on: in space, on a planet, and waiting for a respawn.
  for (const std::string_view place : {"PlayerRoom=space", "PlayerRoom=planet", "Respawn=1\nSectorX=3"}) {
    SCOPED_TRACE(place);
    const std::string head = "[main]\nTime=5\n[map]\n" + std::string(place) + "\n[junk]\n";
    SlotTexts largest;
    {
      EmptyRoom scratch(rm_Space, {.driver = {.files = std::make_shared<TemporaryFolder>()}});
      SaveTexts bare;
      bare.Load({head, ""});
      // LineSize with an empty value is the cost of the junk line itself, so the fill brings the
      // bound exactly to the limit, as the assertion below confirms.
      const std::size_t fill = kLargestSlotTexts - MostSavedSize(bare) - IniDocument::LineSize("j", 0);
      largest = {head + "j=" + std::string(fill, 'x') + "\n", ""};
      bare.Load(largest);
      ASSERT_EQ(MostSavedSize(bare), kLargestSlotTexts);
    }
    const auto folder = std::make_shared<TemporaryFolder>();
    ASSERT_TRUE(engine::SaveMapFile(*folder, SlotFileName(1),
                                    {{"main:main", EncodeBase64(largest.SaveString)}, {"items:items", ""}}));
    Play play({.continueSlot = true, .driver = {.files = folder}});
    // Gives the room time to make its own additions before the save.
    play.Step(24);
    EXPECT_TRUE(SecureSave());
  }
}

TEST(Slots, AFileFarLargerThanASaveIsSetAsideUnread) {
  const auto folder = std::make_shared<TemporaryFolder>();
  EmptyRoom room(rm_Space, {.driver = {.files = folder}});
  ASSERT_TRUE(SaveChapter(1));
  const std::filesystem::path slot = folder->Path() / SlotFileName(1);
  // Grows the file to one byte above the limit; the set-aside copy must keep that full size.
  std::filesystem::resize_file(slot, engine::FileSystem::kLargestFile + 1);
  EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
  EXPECT_EQ(std::filesystem::file_size(folder->Path() / (SlotFileName(1) + ".damaged1")),
            engine::FileSystem::kLargestFile + 1);

  // Nor does the game write one.
  SaveOpen()->WriteText("main", "Notes", std::string(kLargestSlotTexts, 'x'));
  EXPECT_FALSE(SaveChapter(2));
  EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
}

TEST(Slots, TheCrossCheckTellsTheKindsApart) {
  EmptyRoom room;
  SaveChapter(1);
  // Changes only the settings' copy of the score. The slot still says 1, and the mismatch is what
  // marks it as tampered.
  vruk_sini_open(kSettingsFile).vruk_sini_write_real("saves", "Score1", 999);
  room.Relaunch();
  EXPECT_EQ(CheckSlot(1), SlotStatus::Tampered);

  // A file call that fails must not be reported as an empty slot, which a new game could take.
  FilesOf(room).FailCall(2);
  EXPECT_EQ(CheckSlot(1), SlotStatus::Unreadable);

  TheStage().OnTitleScreen = false;
  TheState().GAMEOVER = true;
  // Writes slot and settings anew, so the two agree again and the slot now shows as finished.
  SaveChapter(2);
  EXPECT_EQ(CheckSlot(1), SlotStatus::Finished);

  EXPECT_TRUE(DeleteSlot(1));
  EXPECT_EQ(CheckSlot(1), SlotStatus::Empty);
  // Deleting also resets the copy in the settings: -1 is the time of a clock that never ran.
  EXPECT_EQ(vruk_sini_open(kSettingsFile).vruk_sini_read_real("saves", "Time1"), -1);
}

}  // namespace
}  // namespace kelvoran
