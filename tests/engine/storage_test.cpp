#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "driver/temporary_folder.h"
#include "engine/storage/game_service.h"
#include "engine/storage/ini_document.h"
#include "engine/storage/kill_switch_file_system.h"
#include "engine/storage/map_file.h"
#include "engine/storage/memory_file_system.h"

namespace engine {
namespace {

using Status = LoadedMap::Status;
using UnflushedNames = MemoryFileSystem::UnflushedNames;

const TextMap kOld{{"save", "old"}, {"", std::string("\0\xff", 2)}};
const TextMap kNew{{"save", "new"}, {"items", std::string(500, 'x')}};

TEST(IniDocument, KeepsEveryTextAsWritten) {
  const char* texts[] = {"",    "0010", "0,0", "#",   "\"",    "\"quoted\"", "a\r\nb\n", " blanks  ",
                         "\\n", "\\",   "a=b", "[x]", "-1,-2", "Key",        "key"};
  IniDocument document;
  for (const char* name : texts) {
    for (const char* text : texts) document.WriteText(name, text, text);
  }
  document.WriteText("outer", "inner", document.ToText());
  const IniDocument read = IniDocument::Parse(document.ToText());
  EXPECT_EQ(read, document);
  for (const char* text : texts) EXPECT_EQ(read.ReadText(text, text, "missing"), text);
}

TEST(IniDocument, PassesOverNonsenseAndFallsBackOnBadNumbers) {
  auto document =
      IniDocument::Parse("stray=1\n[a]\r\nnoise\nn=2.5\r\nbad=\"1x\"\nhuge=1e30\nnan=nan\nwhole=-7");
  EXPECT_EQ(document.ReadNumber("a", "n"), 2.5);
  EXPECT_EQ(document.ReadWhole("a", "whole"), -7);
  for (const char* key : {"bad", "nan", "stray", "N"}) EXPECT_EQ(document.ReadNumber("a", key, 9), 9) << key;
  for (const char* key : {"n", "huge"}) EXPECT_EQ(document.ReadWhole("a", key, 9), 9) << key;
  document.DeleteKey("a", "n");
  EXPECT_FALSE(document.HasKey("a", "n"));
  EXPECT_TRUE(document.HasKey("a", "bad"));
  document.DeleteSection("a");
  EXPECT_FALSE(document.HasSection("a"));
}

TEST(MapFile, HoldsTheOldMapOrTheNewWhicheverCallFails) {
  const std::function<void(MemoryFileSystem&, int)> faults[] = {
      [](auto& files, int nth) { files.FailCall(nth); },
      [](auto& files, int nth) { files.CutAtCall(nth, UnflushedNames::Kept); },
      [](auto& files, int nth) { files.CutAtCall(nth, UnflushedNames::Lost); }};
  for (const auto& arm : faults) {
    for (int nth = 1, struck = 1; struck != 0; ++nth) {
      MemoryFileSystem files;
      ASSERT_TRUE(SaveMapFile(files, "slot", kOld));
      arm(files, nth);
      const bool saved = SaveMapFile(files, "slot", kNew);
      // One call more, so that a fault also strikes just after a save that reported success.
      files.Probe("slot");
      struck = files.Recover() ? 1 : 0;
      const TextMap map = LoadMapFile(files, "slot").map;
      EXPECT_TRUE(map == kNew || (map == kOld && !saved)) << "call " << nth;
    }
  }
}

TEST(MapFile, RefusesEveryDamagedByteAndEveryTruncation) {
  MemoryFileSystem files;
  ASSERT_TRUE(SaveMapFile(files, "slot", kNew));
  std::string good;
  files.Read("slot", good);
  std::vector<std::string> damaged{good + "x"};
  for (std::size_t i = 0; i < good.size(); ++i) {
    damaged.push_back(good.substr(0, i));
    damaged.emplace_back(good)[i] ^= 0x10;
  }
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(files.Write("slot", bytes));
    EXPECT_EQ(LoadMapFile(files, "slot").status, Status::Invalid);
  }
  files.FailCall(1);
  EXPECT_EQ(LoadMapFile(files, "slot").status, Status::Unreadable);
}

TEST(MapFile, WorksInARealFolderAndStaysInIt) {
  kelvoran::TemporaryFolder files;
  EXPECT_EQ(LoadMapFile(files, "slot").status, Status::Missing);
  for (const TextMap& map : {kOld, kNew, TextMap{}}) {
    ASSERT_TRUE(SaveMapFile(files, "slot", map));
    EXPECT_EQ(LoadMapFile(files, "slot").status, Status::Loaded);
    EXPECT_EQ(LoadMapFile(files, "slot").map, map);
    ASSERT_TRUE(SetFileAside(files, "slot"));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.Path()), {}), 3);
  EXPECT_FALSE(SaveMapFile(files, "../slot", kOld));
  std::filesystem::create_directory(files.Path() / "folder");
  EXPECT_EQ(LoadMapFile(files, "folder").status, Status::Unreadable);
}

TEST(KillSwitch, KillsRightAfterTheNthStepOnceTriggered) {
  struct Case {
    int step;
    const char* said;
    // What the folder holds after the kill.
    Status slot;
    bool sideFile;
  };
  const Case kCases[] = {
      {1, "step 1: new slot.new", Status::Missing, true},
      {2, "step 2: write slot.new", Status::Missing, true},
      {4, "step 4: rename slot.new to slot", Status::Loaded, false},
      {5, "step 5: folder flush", Status::Loaded, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.said);
    kelvoran::TemporaryFolder folder;
    const std::filesystem::path trigger = folder.Path() / "trigger";
    KillSwitchFileSystem files(folder, trigger);
    // Before the trigger, nothing counts.
    ASSERT_TRUE(SaveMapFile(files, "other", kOld));
    std::ofstream(trigger) << c.step;
    EXPECT_EXIT(static_cast<void>(SaveMapFile(files, "slot", kNew)), testing::KilledBySignal(SIGKILL),
                c.said);
    EXPECT_EQ(LoadMapFile(folder, "slot").status, c.slot);
    EXPECT_EQ(folder.Probe("slot.new") == FileSystem::Status::Ok, c.sideFile);
  }
}

TEST(KillSwitch, CountsOnFromOneSaveToTheNext) {
  kelvoran::TemporaryFolder folder;
  KillSwitchFileSystem files(folder, folder.Path() / "trigger");
  std::ofstream(folder.Path() / "trigger") << 6;
  // A save of five steps leaves the program alive; the step after them kills it.
  ASSERT_TRUE(SaveMapFile(files, "slot", kOld));
  EXPECT_EXIT(static_cast<void>(files.Remove("slot")), testing::KilledBySignal(SIGKILL),
              "step 6: remove slot");
}

TEST(GameService, KeepsTheBestAndWritesOnlyOnAChange) {
  MemoryFileSystem files;
  GameService service(files);
  service.PostScore("arena", 50);
  service.PostAchievement("arena", 100);
  const int calls = files.Calls();
  service.PostScore("arena", 20);
  EXPECT_EQ(files.Calls(), calls);

  const GameService later(files);
  ASSERT_EQ(later.BestScores().size(), 1U);
  EXPECT_EQ(later.BestScores()[0].id, "arena");
  EXPECT_EQ(later.BestScores()[0].value, 50);
  EXPECT_EQ(later.Achievements().at(0).value, 100);
}

TEST(GameService, LosesNoRecordToAFailedReadOrWrite) {
  MemoryFileSystem files;
  GameService(files).PostScore("a", 50);
  files.FailCall(1);
  GameService service(files);
  files.FailCall(1);
  service.PostScore("a", 10);
  files.FailCall(2);
  service.PostScore("b", 7);
  service.PostScore("b", 7);

  const auto scores = GameService(files).BestScores();
  ASSERT_EQ(scores.size(), 2U);
  EXPECT_EQ(scores[0].value, 50);
}

}  // namespace
}  // namespace engine
