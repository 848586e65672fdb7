#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/map_file.h"

namespace kelvoran {

inline constexpr std::string_view kSettingsFile = "Kelvoran.ini";
// The keys of section "main" of the settings file that more than one part of the game reads or writes.
inline constexpr std::string_view kTotalTimeKey = "TotalTime";
inline constexpr std::string_view kSaveIndexKey = "SaveIndex";
inline constexpr std::string_view kAskRateKey = "AskRate";
inline constexpr std::string_view kGlobalScaleKey = "GlobalScale";

// An open file of the secure store: sections and keys over one flat map, loaded whole and saved whole. It
// closes with its scope; close it by hand to learn whether that worked. Once closed, it reads as empty and
// ignores writes.
//
//   auto file = vruk_sini_open(kSettingsFile);
//   file.vruk_sini_write_real("main", "Zoom", zoom);
class StoreFile {
 public:
  // Whether a map that loaded is what a file of its kind holds.
  using KindTest = bool (*)(const StoreFile&);

  // A missing file opens empty. So does a damaged one, which is first renamed aside, and one that fails the
  // test of its kind.
  StoreFile(engine::FileSystem& files, std::string_view name, KindTest isOfItsKind = nullptr);
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;
  ~StoreFile();

  // False if the file is there but could not be read. It may be perfectly good, so it is never written.
  bool IsOpen() const { return vruk_sini_map.has_value(); }

  // Replaces the file in one step, unless it is there and nothing has changed.
  bool vruk_sini_close();
  // Closes, and writes the map under another name instead.
  [[nodiscard]] bool CloseAs(const std::string& name);
  // Closes, and writes nothing.
  void Discard() { vruk_sini_map.reset(); }

  std::string vruk_sini_read_string(std::string_view section, std::string_view key,
                                    std::string_view fallback = "") const;
  // Nothing if the key is absent, or its value could not have been written by vruk_sini_write_string.
  std::optional<std::string> ReadDecoded(std::string_view section, std::string_view key) const;
  // Every key holds the empty text, or there is none.
  bool HoldsOnlyEmptyTexts() const;
  double vruk_sini_read_real(std::string_view section, std::string_view key, double fallback = 0) const;
  void vruk_sini_write_string(std::string_view section, std::string_view key, std::string_view value);
  void vruk_sini_write_real(std::string_view section, std::string_view key, double value);

  bool vruk_sini_key_exists(std::string_view section, std::string_view key) const;
  void vruk_sini_key_delete(std::string_view section, std::string_view key);
  // These two match the section and its colon anywhere in a key: "in" also finds "main".
  bool vruk_sini_section_exists(std::string_view section) const;
  void vruk_sini_section_delete(std::string_view section);

 private:
  engine::FileSystem& files_;
  std::string vruk_sini_file;
  std::optional<engine::TextMap> vruk_sini_map;
  // What the file holds, if there is one.
  std::optional<engine::TextMap> onDisk_;
};

// In the running game's data folder.
StoreFile vruk_sini_open(std::string_view name);

}  // namespace kelvoran
