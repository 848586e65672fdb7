// The layout, in which every number takes four bytes, lowest first:
//
//   mark, version, length of the entries, checksum of the compressed entries, compressed entries
//
// An entry is a key and a text, each after its length.

#include "engine/storage/map_file.h"

#include <zlib.h>

#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kMark = "MAP\x1a";
constexpr std::uint32_t kVersion = 1;

// The cast keeps the lowest eight bits of each shift: 300 becomes the bytes 2C 01 00 00.
void AppendNumber(std::string& bytes, std::size_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void AppendText(std::string& bytes, std::string_view text) {
  AppendNumber(bytes, text.size());
  bytes += text;
}

// Takes a number off the front of the view, so that calls in a row read fields in a row. With
// fewer than four bytes left the view stays as it was.
std::optional<std::uint32_t> TakeNumber(std::string_view& bytes) {
  if (bytes.size() < 4) return std::nullopt;
  std::uint32_t number = 0;
  // Without the cast to an unsigned byte, a char of 0x80 or more could be sign-extended and
  // overwrite the higher bytes.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
  bytes.remove_prefix(4);
  return number;
}

std::optional<std::string_view> TakeText(std::string_view& bytes) {
  const auto length = TakeNumber(bytes);
  // The length comes from the file, so it is checked before remove_prefix, which is undefined
  // beyond the end of the view.
  if (!length || *length > bytes.size()) return std::nullopt;
  // The text is a view into the caller's bytes and lives no longer than they do.
  const std::string_view text = bytes.substr(0, *length);
  bytes.remove_prefix(*length);
  return text;
}

const Bytef* Source(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }
Bytef* Target(std::string& bytes) { return reinterpret_cast<Bytef*>(bytes.data()); }

std::uint32_t Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, Source(bytes), bytes.size()));
}

// Keeps to the limits that Unpack and Decode enforce, so that a map too large to load is refused
// at the save.
std::optional<std::string> Encode(const TextMap& map) {
  if (map.size() > kMostMapEntries) return std::nullopt;
  std::string entries;
  for (const auto& [key, text] : map) {
    AppendText(entries, key);
    AppendText(entries, text);
  }
  if (entries.size() > kMostMapBytes) return std::nullopt;

  // compressBound gives the room for the worst case; compress2 then sets `size` to what it really
  // used.
  uLongf size = compressBound(entries.size());
  std::string packed(size, '\0');
  if (compress2(Target(packed), &size, Source(entries), entries.size(), Z_BEST_SPEED) != Z_OK) {
    return std::nullopt;
  }
  // The unused tail must go before the checksum is taken, since Unpack computes it over exactly
  // the bytes that follow the header.
  packed.resize(size);

  std::string bytes(kMark);
  AppendNumber(bytes, kVersion);
  AppendNumber(bytes, entries.size());
  AppendNumber(bytes, Checksum(packed));
  bytes += packed;
  // The game would not read it back.
  if (bytes.size() > FileSystem::kLargestFile) return std::nullopt;
  return bytes;
}

std::optional<std::string> Unpack(std::string_view bytes) {
  if (!bytes.starts_with(kMark)) return std::nullopt;
  bytes.remove_prefix(kMark.size());
  const auto version = TakeNumber(bytes);
  const auto length = TakeNumber(bytes);
  const auto checksum = TakeNumber(bytes);
  // An optional without a value is unequal to any number, so a header cut short fails here too.
  // The length is checked before it decides how much memory is taken.
  if (version != kVersion || !length || *length > kMostMapBytes || checksum != Checksum(bytes))
    return std::nullopt;

  std::string entries(*length, '\0');
  uLongf size = *length;
  // uncompress fails if the entries need more room than the header states; the comparison of sizes
  // catches those that need less.
  if (uncompress(Target(entries), &size, Source(bytes), bytes.size()) != Z_OK || size != *length) {
    return std::nullopt;
  }
  return entries;
}

std::optional<TextMap> Decode(std::string_view bytes) {
  const auto entries = Unpack(bytes);
  if (!entries) return std::nullopt;
  TextMap map;
  std::size_t count = 0;
  for (std::string_view rest = *entries; !rest.empty(); ++count) {
    const auto key = TakeText(rest);
    const auto text = TakeText(rest);
    // The count is compared before it is raised, so 16384 entries pass and one more is refused. A
    // repeated key counts as well, though emplace keeps its first text.
    if (!key || !text || count == kMostMapEntries) return std::nullopt;
    map.emplace(*key, *text);
  }
  return map;
}

}  // namespace

LoadedMap LoadMapFile(FileSystem& files, const std::string& name) {
  std::string bytes;
  const FileSystem::Status status = files.Read(name, bytes);
  if (status == FileSystem::Status::Missing) return {LoadedMap::Status::Missing};
  if (status == FileSystem::Status::Failed) return {LoadedMap::Status::Unreadable};
  if (status == FileSystem::Status::Foreign) return {LoadedMap::Status::Invalid};
  auto map = Decode(bytes);
  if (!map) return {LoadedMap::Status::Invalid};
  return {LoadedMap::Status::Loaded, std::move(*map)};
}

bool SaveMapFile(FileSystem& files, const std::string& name, const TextMap& map) {
  // Encoding comes first, so a map that is refused leaves the folder untouched.
  const auto bytes = Encode(map);
  if (!bytes) return false;
  const std::string side = name + ".new";
  // Whatever is there is removed by the write, unless it is not the game's own.
  if (files.Probe(side) == FileSystem::Status::Foreign && !SetFileAside(files, side)) return false;
  // The bytes are flushed before the renaming, or a power cut could leave the new name on a file
  // whose bytes never reached the disk. If only the folder's flush fails, the result is false
  // although the new map already stands under the name.
  if (files.Write(side, *bytes) && files.Flush(side) && files.Rename(side, name)) return files.FlushFolder();
  // A side file that stays does no harm: the next save writes over it.
  static_cast<void>(files.Remove(side));
  return false;
}

bool SetFileAside(FileSystem& files, const std::string& name) {
  for (int number = 1;; ++number) {
    const std::string aside = name + ".damaged" + std::to_string(number);
    // Ok and Foreign both mean that the name is taken: with .damaged1 and .damaged2 present, the
    // file becomes .damaged3. A failed probe ends the search, as it cannot show that a name is
    // free.
    const FileSystem::Status status = files.Probe(aside);
    if (status == FileSystem::Status::Failed) return false;
    if (status == FileSystem::Status::Missing) return files.Rename(name, aside) && files.FlushFolder();
  }
}

}  // namespace engine
