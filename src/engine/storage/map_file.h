#pragma once

#include <map>
#include <string>

#include "engine/storage/file_system.h"

// A map file holds a mark, a format version, a length, a checksum and a compressed map of texts.
namespace engine {

using TextMap = std::map<std::string, std::string, std::less<>>;

// Far beyond any file of the game's: the settings file holds two entries a slot and a hundred more, a slot
// file its two texts. A file that claims more is damaged, and is neither unpacked nor written; so a hand-made
// one cannot take all the memory, nor minutes of the start.
inline constexpr std::size_t kMostMapEntries = 16384;
inline constexpr std::size_t kMostMapBytes = std::size_t{8} << 20;

struct LoadedMap {
  enum class Status {
    Loaded,
    Missing,
    // The bytes were read, and are no map file; or what is there is no file of the game's.
    Invalid,
    // The bytes could not be read; the file may be perfectly good.
    Unreadable,
  };

  Status status = Status::Missing;
  TextMap map;
};

LoadedMap LoadMapFile(FileSystem& files, const std::string& name);
// Whatever happens, the file holds the old map or the new one.
[[nodiscard]] bool SaveMapFile(FileSystem& files, const std::string& name, const TextMap& map);
// Renames a file to a name beside it that no file has yet.
[[nodiscard]] bool SetFileAside(FileSystem& files, const std::string& name);

}  // namespace engine
