/*
 * Puts the storage code through saves, loads and posts while the file system beneath is made to
 * fail, and checks what is left. The map and service tests use MemoryFileSystem, whose nth call
 * from now on can be made to fail or to cut everything off. TemporaryFolder gives the same saves a
 * real directory, where links, pipes and folders can be planted, and KillSwitchFileSystem wraps
 * such a folder to kill the process after a numbered step. Number, Entries and HandMadeMap build
 * map files byte by byte, to reach limits that SaveMapFile refuses to pass.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <fstream>
#include <random>

#include "driver/temporary_folder.h"
#include "engine/fatal_error.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/game_service.h"
#include "engine/storage/ini_document.h"
#include "engine/storage/kill_switch_file_system.h"
#include "engine/storage/map_file.h"
#include "engine/storage/memory_file_system.h"

namespace engine {
namespace {

using Status = LoadedMap::Status;
using UnflushedNames = MemoryFileSystem::UnflushedNames;

// The two maps differ in the text of "save" and each has a name that the other lacks, so a mixture
// of them equals neither. The explicit length 2 keeps the zero byte, at which a plain C string
// would end.
const TextMap kOld{{"save", "old"}, {"", std::string("\0\xff", 2)}};
const TextMap kNew{{"save", "new"}, {"items", std::string(500, 'x')}};

TEST(IniDocument, KeepsEveryTextAsWritten) {
  const char* texts[] = {"",    "0010", "0,0", "#",   "\"",    "\"quoted\"", "a\r\nb\n", " blanks  ",
                         "\\n", "\\",   "a=b", "[x]", "-1,-2", "Key",        "key"};
  IniDocument document;
  for (const char* name : texts) {
    // Each text serves as section, as key and as value, so escaping has to hold in all three
    // places.
    for (const char* text : texts) document.WriteText(name, text, text);
  }
  // The argument is built before the write, so the document so far, with all its line breaks and
  // quotes, becomes one value inside itself.
  document.WriteText("outer", "inner", document.ToText());
  const IniDocument read = IniDocument::Parse(document.ToText());
  EXPECT_EQ(read, document);
  for (const char* text : texts) EXPECT_EQ(read.ReadText(text, text, "missing"), text);

  // A save is weighed by its size, escapes and all, without writing it out.
  EXPECT_EQ(document.TextSize(), document.ToText().size());
  // Fifteen sections of fifteen keys and the nested text make 226, which holds only if "Key" and
  // "key" stay apart.
  EXPECT_EQ(document.KeyCount(), std::size(texts) * std::size(texts) + 1);
  IniDocument line;
  line.WriteText("a", "k=", "1\n");
  EXPECT_EQ(line.TextSize(), line.ToText().size());
  // Its one text takes three bytes escaped, and counted at five its line grows by two.
  EXPECT_EQ(line.TextSize(5), line.ToText().size() + 2);
  // Two is less than the three bytes that the text really takes, so nothing is added: the argument
  // only ever raises a text's share.
  EXPECT_EQ(line.TextSize(2), line.ToText().size());
}

TEST(IniDocument, PassesOverNonsenseAndFallsBackOnBadNumbers) {
  // "stray" comes before any section and "noise" has no equals sign; neither may stop the lines
  // after them from being read.
  auto document =
      IniDocument::Parse("stray=1\n[a]\r\nnoise\nn=2.5\r\nbad=\"1x\"\nhuge=1e30\nnan=nan\nwhole=-7");
  EXPECT_EQ(document.ReadNumber("a", "n"), 2.5);
  EXPECT_EQ(document.ReadWhole("a", "whole"), -7);
  for (const char* key : {"bad", "nan", "stray", "N"}) EXPECT_EQ(document.ReadNumber("a", key, 9), 9) << key;
  // 2.5 has a fraction and 1e30 is beyond any integer type, so both fall back here, although 2.5
  // reads well as a number.
  for (const char* key : {"n", "huge"}) EXPECT_EQ(document.ReadWhole("a", key, 9), 9) << key;
  document.DeleteKey("a", "n");
  EXPECT_FALSE(document.HasKey("a", "n"));
  EXPECT_TRUE(document.HasKey("a", "bad"));
  document.DeleteSection("a");
  EXPECT_FALSE(document.HasSection("a"));

  for (const double wild : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    // The 5 is written first to show that a number which cannot be stored removes the old value
    // instead of leaving it to be read.
    document.WriteNumber("b", "wild", 5);
    document.WriteNumber("b", "wild", wild);
    EXPECT_EQ(document.ReadText("b", "wild", "none"), "none");
  }
}

TEST(MapFile, HoldsTheOldMapOrTheNewWhicheverCallFails) {
  const std::function<void(MemoryFileSystem&, int)> faults[] = {
      [](auto& files, int nth) { files.FailCall(nth); },
      [](auto& files, int nth) { files.CutAtCall(nth, UnflushedNames::Kept); },
      [](auto& files, int nth) { files.CutAtCall(nth, UnflushedNames::Lost); }};
  for (const auto& arm : faults) {
    // Each round moves the fault one call further on. The loop ends with the first round in which
    // nothing struck, when nth has passed the last call of the save and the probe.
    for (int nth = 1, struck = 1; struck != 0; ++nth) {
      MemoryFileSystem files;
      ASSERT_TRUE(SaveMapFile(files, "slot", kOld));
      // Armed only after the old map is stored, so that the count starts with the calls of the
      // second save.
      arm(files, nth);
      const bool saved = SaveMapFile(files, "slot", kNew);
      // One call more, so that a fault also strikes just after a save that reported success.
      files.Probe("slot");
      struck = files.Recover() ? 1 : 0;
      const TextMap map = LoadMapFile(files, "slot").map;
      // The new map may be there even after a save that reported failure, but the old one is
      // allowed only then: a reported success has to last.
      EXPECT_TRUE(map == kNew || (map == kOld && !saved)) << "call " << nth;
    }
  }
}

TEST(MapFile, RefusesEveryDamagedByteAndEveryTruncation) {
  MemoryFileSystem files;
  ASSERT_TRUE(SaveMapFile(files, "slot", kNew));
  std::string good;
  files.Read("slot", good);
  // One byte too many, then every shorter length down to the empty file, and every byte with a
  // single bit flipped.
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
  // The slot still holds damaged bytes here, yet the answer is Unreadable: a read that fails says
  // nothing about what the file contains.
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
  // Each round moves its file to a name of its own, so exactly three remain, with no "slot" and no
  // side file among them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.Path()), {}), 3);
  EXPECT_FALSE(SaveMapFile(files, "../slot", kOld));
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Another user's file, or a system file, that a link in the save folder points to.
struct Victim {
  Victim() { std::ofstream(path, std::ios::binary) << kBytes; }
  ~Victim() { std::filesystem::remove(path); }
  bool IsUntouched() const { return Contents(path) == kBytes; }

  static constexpr std::string_view kBytes = "precious";
  // Initialised before the constructor's body runs, though declared below it. The process number
  // keeps test processes running at once off each other's file.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kelvoran-victim-" + std::to_string(getpid()));
};

TEST(FolderFileSystem, NeverWritesThroughALinkAndSetsItAside) {
  kelvoran::TemporaryFolder files;
  const Victim victim;
  // A save writes "slot.new" first and renames it afterwards, so a link planted under that name is
  // the first thing that it meets.
  std::filesystem::create_symlink(victim.path, files.Path() / "slot.new");
  ASSERT_TRUE(SaveMapFile(files, "slot", kOld));
  EXPECT_TRUE(std::filesystem::is_symlink(files.Path() / "slot.new.damaged1"));

  std::filesystem::create_symlink(victim.path, files.Path() / "other");
  // A direct write replaces the link itself; had it followed the link, the victim would now read
  // "written".
  ASSERT_TRUE(files.Write("other", "written"));
  EXPECT_FALSE(std::filesystem::is_symlink(files.Path() / "other"));
  EXPECT_EQ(Contents(files.Path() / "other"), "written");
  EXPECT_TRUE(victim.IsUntouched());
  EXPECT_EQ(LoadMapFile(files, "slot").map, kOld);
}

// None of these is read or written through: each is set aside, and the name then takes a file of the game's.
TEST(FolderFileSystem, TakesNothingButItsOwnFilesForAMap) {
  kelvoran::TemporaryFolder files;
  ASSERT_TRUE(SaveMapFile(files, "good", kOld));
  const std::pair<std::string_view, std::function<void(const std::filesystem::path&)>> intruders[] = {
      {"a link to a good map", [&](auto& at) { std::filesystem::create_symlink(files.Path() / "good", at); }},
      {"a dangling link", [](auto& at) { std::filesystem::create_symlink("/nonexistent/kelvoran", at); }},
      {"a folder", [](auto& at) { std::filesystem::create_directory(at); }},
      {"a pipe", [](auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      // Sparse: it takes no room on the disk, nor in memory unless it is read.
      {"a file far too large",
       [](auto& at) {
         std::ofstream(at, std::ios::binary) << "MAP";
         // One byte past the limit, so the size alone must decide.
         std::filesystem::resize_file(at, FileSystem::kLargestFile + 1);
       }},
  };
  for (const auto& [kind, plant] : intruders) {
    SCOPED_TRACE(kind);
    const std::filesystem::path slot = files.Path() / "slot";
    plant(slot);
    // A mark that shows whether Read touches its output when it refuses a file.
    std::string bytes = "unread";
    EXPECT_EQ(files.Probe("slot"), FileSystem::Status::Foreign);
    EXPECT_EQ(files.Read("slot", bytes), FileSystem::Status::Foreign);
    EXPECT_EQ(bytes, "unread");
    EXPECT_EQ(LoadMapFile(files, "slot").status, Status::Invalid);

    ASSERT_TRUE(SetFileAside(files, "slot"));
    ASSERT_TRUE(SaveMapFile(files, "slot", kNew));
    EXPECT_EQ(LoadMapFile(files, "slot").map, kNew);
    std::filesystem::remove_all(slot);
    // The intruder now bears this name. Removing a link leaves its target alone, so "good"
    // survives for the check after the loop.
    std::filesystem::remove_all(files.Path() / "slot.damaged1");
  }
  EXPECT_EQ(LoadMapFile(files, "good").map, kOld);
}

// Four bytes, lowest first: 1000 becomes E8 03 00 00. Anything above 32 bits is dropped.
std::string Number(std::size_t number) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
  return bytes;
}

// An entry is the length of its name, here zero, the length of its text and the text, so it takes
// eight bytes more than the text: two entries of "ab" make 20 bytes.
std::string Entries(std::size_t count, const std::string& text = "") {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += Number(0) + Number(text.size()) + text;
  return bytes;
}

// A map file as a hand would make it, with entries whose number or size the game never writes.
std::string HandMadeMap(const std::string& entries) {
  // compress2 reads size as the room available and sets it to the bytes used, hence the resize
  // after it.
  uLongf size = compressBound(entries.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(entries.data()),
            entries.size(), Z_BEST_SPEED);
  packed.resize(size);
  // Taken over the packed bytes, while the length in the header is that of the entries before
  // packing.
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(packed.data()), packed.size());
  return "MAP\x1a" + Number(1) + Number(entries.size()) + Number(checksum) + packed;
}

TEST(MapFile, RefusesMoreEntriesOrBytesThanAnyFileOfTheGame) {
  MemoryFileSystem files;
  // The eight bytes of lengths count too: a text of kMostMapBytes - 8 fills the limit exactly, and
  // one byte more passes it.
  const std::pair<std::string, bool> kCases[] = {
      {Entries(kMostMapEntries), true},
      {Entries(1, std::string(kMostMapBytes - 8, 'x')), true},
      {Entries(kMostMapEntries + 1), false},
      {Entries(1000000), false},
      {Entries(1, std::string(kMostMapBytes - 7, 'x')), false},
  };
  for (const auto& [entries, loads] : kCases) {
    ASSERT_TRUE(files.Write("slot", HandMadeMap(entries)));
    EXPECT_EQ(LoadMapFile(files, "slot").status, loads ? Status::Loaded : Status::Invalid) << entries.size();
  }

  // Nor does the game write one.
  TextMap many;
  // The <= makes one entry too many, and erasing one below brings the map back to the limit.
  for (std::size_t i = 0; i <= kMostMapEntries; ++i) many.emplace(std::to_string(i), "");
  EXPECT_FALSE(SaveMapFile(files, "other", many));
  many.erase(many.begin());
  EXPECT_TRUE(SaveMapFile(files, "other", many));
}

TEST(MapFile, NeverWritesWhatItWouldNotRead) {
  kelvoran::TemporaryFolder files;
  std::mt19937 random;
  std::string noise(FileSystem::kLargestFile, '\0');
  // Random bytes do not compress, so even packed this text cannot fit a file of the largest size.
  // The generator has its default seed, so every run gets the same bytes.
  for (char& byte : noise) byte = static_cast<char>(random());
  EXPECT_FALSE(SaveMapFile(files, "slot", {{"noise", noise}}));
  EXPECT_EQ(files.Probe("slot"), FileSystem::Status::Missing);
}

TEST(KillSwitch, KillsRightAfterTheNthStepOnceTriggered) {
  struct Case {
    int step;
    // Matched against what the killed process wrote to its error output.
    const char* said;
    // What the folder holds after the kill.
    Status slot;
    bool sideFile;
  };
  // The rename at step 4 is the turning point: before it only the side file exists, and from it on
  // the slot loads whole.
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
    // The statement runs in a child process, so the kill spares the test while the changes to the
    // folder stay on disk for the checks below.
    EXPECT_EXIT(static_cast<void>(SaveMapFile(files, "slot", kNew)), testing::KilledBySignal(SIGKILL),
                c.said);
    EXPECT_EQ(LoadMapFile(folder, "slot").status, c.slot);
    EXPECT_EQ(folder.Probe("slot.new") == FileSystem::Status::Ok, c.sideFile);
  }
}

TEST(KillSwitch, CountsOnFromOneSaveToTheNext) {
  kelvoran::TemporaryFolder folder;
  KillSwitchFileSystem files(folder, folder.Path() / "trigger");
  // The trigger stands before the save, so all of the save's steps count towards the six.
  std::ofstream(folder.Path() / "trigger") << 6;
  // A save of five steps leaves the program alive; the step after them kills it.
  ASSERT_TRUE(SaveMapFile(files, "slot", kOld));
  EXPECT_EXIT(static_cast<void>(files.Remove("slot")), testing::KilledBySignal(SIGKILL),
              "step 6: remove slot");
}

TEST(FolderLock, KeepsASecondHolderOutUntilTheFirstLetsGo) {
  const kelvoran::TemporaryFolder files;
  // Without write permission the lock cannot rely on creating a file in the folder, and the last
  // check finds none there.
  std::filesystem::permissions(files.Path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  {
    // The block ends this lock's life before "again" is taken; that one would throw if the folder
    // were still held.
    const FolderLock first(files.Path(), "KELVORAN");
    try {
      const FolderLock second(files.Path(), "KELVORAN");
      ADD_FAILURE() << "a second lock was taken";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string_view(error.what()).substr(0, 40), "KELVORAN is already running on the folde");
    }
  }
  const FolderLock again(files.Path(), "KELVORAN");
  std::filesystem::permissions(files.Path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.Path()), {}), 0);
}

TEST(GameService, KeepsTheBestAndWritesOnlyOnAChange) {
  MemoryFileSystem files;
  GameService service(files);
  service.PostScore("arena", 50);
  service.PostAchievement("arena", 100);
  const int calls = files.Calls();
  service.PostScore("arena", 20);
  // A lower score must not reach the file system at all, not even to read.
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
  // Armed before the service exists, so that one which reads its records at the start comes up
  // without the stored 50.
  files.FailCall(1);
  GameService service(files);
  files.FailCall(1);
  // Had the service taken the failed read for an empty record, this 10 would now replace the 50.
  service.PostScore("a", 10);
  files.FailCall(2);
  service.PostScore("b", 7);
  // The same score again is no change, yet it must still be written if the post before it failed
  // to store it.
  service.PostScore("b", 7);

  // A fresh service knows only what reached the files.
  const auto scores = GameService(files).BestScores();
  ASSERT_EQ(scores.size(), 2U);
  EXPECT_EQ(scores[0].value, 50);
}

}  // namespace
}  // namespace engine
