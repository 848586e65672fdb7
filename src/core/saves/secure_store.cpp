/*
 * Keeps sections and keys in one flat map, with entries named like "main:Zoom" and values held as
 * Base64. The constructor loads the map and remembers what the disk holds; closing compares the
 * two and writes if they differ. A missing map stands for a closed or unreadable file: reads then
 * find no key, and writes do nothing.
 */
#include "core/saves/secure_store.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/saves/base64.h"

namespace kelvoran {
namespace {

std::string KeyText(std::string_view section, std::string_view key) {
  return std::string(section).append(":").append(key);
}

auto InSection(std::string_view section) {
  return [pattern = KeyText(section, "")](const auto& entry) {
    return entry.first.find(pattern) != std::string::npos;
  };
}

}  // namespace

StoreFile::StoreFile(engine::FileSystem& files, std::string_view name, KindTest isOfItsKind)
    : files_(files), vruk_sini_file(name) {
  using Status = engine::LoadedMap::Status;
  engine::LoadedMap loaded = engine::LoadMapFile(files_, vruk_sini_file);
  if (loaded.status == Status::Unreadable) return;
  if (loaded.status == Status::Loaded && isOfItsKind) {
    vruk_sini_map = std::move(loaded.map);
    // The test reads through this object, so the map has to be in place before it is called.
    if (isOfItsKind(*this)) {
      onDisk_ = vruk_sini_map;
      return;
    }
    Discard();
    loaded = {Status::Invalid};
  }
  // If the damaged file cannot be moved away, the store stays closed, so that closing it does not
  // write over that file.
  if (loaded.status == Status::Invalid && !engine::SetFileAside(files_, vruk_sini_file)) return;
  // For a missing or renamed file onDisk_ stays unset. Even an untouched empty map then differs
  // from it, and closing creates the file.
  if (loaded.status == Status::Loaded) onDisk_ = loaded.map;
  vruk_sini_map = std::move(loaded.map);
}

StoreFile::~StoreFile() { vruk_sini_close(); }

bool StoreFile::vruk_sini_close() {
  // A store already closed also takes this path, where CloseAs writes nothing and returns false.
  // The destructor can therefore follow a close by hand.
  if (!IsOpen() || vruk_sini_map != onDisk_) return CloseAs(vruk_sini_file);
  Discard();
  return true;
}

bool StoreFile::CloseAs(const std::string& name) {
  const bool saved = IsOpen() && engine::SaveMapFile(files_, name, *vruk_sini_map);
  Discard();
  return saved;
}

std::string StoreFile::vruk_sini_read_string(std::string_view section, std::string_view key,
                                             std::string_view fallback) const {
  if (!vruk_sini_key_exists(section, key)) return std::string(fallback);
  // Text that does not decode gives the fallback, just as a missing key does; ReadDecoded gives
  // nothing instead.
  return DecodeBase64(vruk_sini_map->at(KeyText(section, key))).value_or(std::string(fallback));
}

std::optional<std::string> StoreFile::ReadDecoded(std::string_view section, std::string_view key) const {
  if (!vruk_sini_key_exists(section, key)) return std::nullopt;
  return DecodeBase64(vruk_sini_map->at(KeyText(section, key)));
}

// Empty text encodes to empty Base64, so the raw values can be tested without decoding. A closed
// store counts as empty.
bool StoreFile::HoldsOnlyEmptyTexts() const {
  return !IsOpen() ||
         std::ranges::all_of(*vruk_sini_map, [](const auto& entry) { return entry.second.empty(); });
}

// The fallback also covers text that is no number.
double StoreFile::vruk_sini_read_real(std::string_view section, std::string_view key, double fallback) const {
  return engine::ParseNumber(vruk_sini_read_string(section, key)).value_or(fallback);
}

void StoreFile::vruk_sini_write_string(std::string_view section, std::string_view key,
                                       std::string_view value) {
  if (IsOpen()) (*vruk_sini_map)[KeyText(section, key)] = EncodeBase64(value);
}

void StoreFile::vruk_sini_write_real(std::string_view section, std::string_view key, double value) {
  vruk_sini_write_string(section, key, engine::StoredNumber(value));
}

bool StoreFile::vruk_sini_key_exists(std::string_view section, std::string_view key) const {
  return IsOpen() && vruk_sini_map->contains(KeyText(section, key));
}

void StoreFile::vruk_sini_key_delete(std::string_view section, std::string_view key) {
  if (IsOpen()) vruk_sini_map->erase(KeyText(section, key));
}

bool StoreFile::vruk_sini_section_exists(std::string_view section) const {
  return IsOpen() && std::ranges::any_of(*vruk_sini_map, InSection(section));
}

void StoreFile::vruk_sini_section_delete(std::string_view section) {
  if (IsOpen()) std::erase_if(*vruk_sini_map, InSection(section));
}

StoreFile vruk_sini_open(std::string_view name) { return {TheGame().services.files, name}; }

}  // namespace kelvoran
