/*
 * Checks that what is written through a StoreFile comes back from the file, and that damage or a
 * failed read never costs the player the stored bytes. Writes have reached the file once the
 * StoreFile is closed or leaves its scope, so the tests end one before they read through another.
 * The file system lives in memory and can be told to fail a call.
 */
#include <gtest/gtest.h>

#include "core/saves/base64.h"
#include "core/saves/secure_store.h"
#include "engine/storage/memory_file_system.h"

namespace kelvoran {
namespace {

class Store : public testing::Test {
 protected:
  std::string BytesOf(const std::string& name) {
    std::string bytes;
    EXPECT_EQ(files.Read(name, bytes), engine::FileSystem::Status::Ok) << name;
    return bytes;
  }

  engine::MemoryFileSystem files;
};

TEST(Base64, IsTheStandardOne) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_FALSE(DecodeBase64("Zm 9v"));
}

TEST_F(Store, KeepsTextsAndNumbersAsWritten) {
  {
    StoreFile file(files, "a");
    file.vruk_sini_write_string("main", "empty", "");
    file.vruk_sini_write_string("main", "text", "first");
    // The second write replaces the first; the line break, the accent and the space at the end
    // must all survive.
    file.vruk_sini_write_string("main", "text", "Señal\nline ");
    file.vruk_sini_write_real("main", "number", 0.1 + 0.2);
  }
  const StoreFile file(files, "a");
  EXPECT_EQ(file.vruk_sini_read_string("main", "empty", "x"), "");
  EXPECT_EQ(file.vruk_sini_read_string("main", "absent", "x"), "x");
  EXPECT_EQ(file.vruk_sini_read_string("main", "text"), "Señal\nline ");
  // In doubles this sum is not quite 0.3, so a number shortened on its way to the file would show.
  EXPECT_EQ(file.vruk_sini_read_real("main", "number"), 0.1 + 0.2);
  EXPECT_EQ(file.vruk_sini_read_real("main", "text", 7), 7);
}

TEST_F(Store, MatchesASectionAnywhereInAKey) {
  StoreFile file(files, "a");
  file.vruk_sini_write_string("main", "main", "1");
  file.vruk_sini_write_string("items", "items", "2");
  // "in" lies within "main", so that section goes, but not within "items", which stays. Deleting
  // the only key of "items" then ends that section too.
  file.vruk_sini_section_delete("in");
  EXPECT_FALSE(file.vruk_sini_section_exists("main"));
  EXPECT_TRUE(file.vruk_sini_key_exists("items", "items"));
  file.vruk_sini_key_delete("items", "items");
  EXPECT_FALSE(file.vruk_sini_section_exists("items"));
}

TEST_F(Store, CreatesAMissingFileButLeavesAnUnchangedOneAlone) {
  EXPECT_TRUE(StoreFile(files, "a").vruk_sini_close());
  EXPECT_EQ(files.Names(), std::vector<std::string>{"a"});

  StoreFile file(files, "a");
  // Counted after the opening, so that only calls made by the close would show.
  const int calls = files.Calls();
  EXPECT_TRUE(file.vruk_sini_close());
  EXPECT_EQ(files.Calls(), calls);
}

TEST_F(Store, SetsEachDamagedFileAside) {
  for (const char* rubbish : {"first", "second"}) {
    ASSERT_TRUE(files.Write("a", rubbish));
    EXPECT_TRUE(StoreFile(files, "a").vruk_sini_close());
  }
  EXPECT_EQ(BytesOf("a.damaged1"), "first");
  EXPECT_EQ(BytesOf("a.damaged2"), "second");

  // One byte over the limit makes the file Foreign; it is set aside under the next free number and
  // a new one takes its place.
  ASSERT_TRUE(files.Write("a", std::string(engine::FileSystem::kLargestFile + 1, 'x')));
  EXPECT_TRUE(StoreFile(files, "a").vruk_sini_close());
  EXPECT_EQ(files.Probe("a.damaged3"), engine::FileSystem::Status::Foreign);
  EXPECT_EQ(files.Probe("a"), engine::FileSystem::Status::Ok);
}

TEST_F(Store, NeverWritesAFileThatItCouldNotRead) {
  StoreFile(files, "a").vruk_sini_write_real("main", "kept", 1);
  const std::string before = BytesOf("a");

  // The next call, the read on opening, fails. The later write must then be refused at the close,
  // or it would replace the stored value with an almost empty file.
  files.FailCall(1);
  StoreFile file(files, "a");
  file.vruk_sini_write_real("main", "other", 2);
  EXPECT_FALSE(file.vruk_sini_close());
  EXPECT_EQ(BytesOf("a"), before);
}

}  // namespace
}  // namespace kelvoran
