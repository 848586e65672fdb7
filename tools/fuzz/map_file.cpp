// Any bytes as a stored file of the saves: the load refuses them or gives a map, which then stores and loads
// again as it was. Inputs that begin with an odd byte are taken for the entries themselves, and packed with a
// true length and checksum, so that the fuzzer also reaches what lies behind the checksum.

#include "engine/storage/map_file.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/memory_file_system.h"

namespace {

void AppendNumber(std::string& bytes, std::size_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

std::string Packed(std::string_view entries) {
  uLongf size = compressBound(entries.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(entries.data()), entries.size(), Z_BEST_SPEED) != Z_OK)
    std::abort();
  packed.resize(size);
  std::string bytes = "MAP\x1a";
  AppendNumber(bytes, 1);
  AppendNumber(bytes, entries.size());
  AppendNumber(bytes, crc32_z(0, reinterpret_cast<const Bytef*>(packed.data()), packed.size()));
  return bytes + packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string bytes =
      !input.empty() && input[0] % 2 != 0 ? Packed(input.substr(1)) : std::string(input);
  engine::MemoryFileSystem files;
  if (!files.Write("slot", bytes)) std::abort();
  const engine::LoadedMap loaded = engine::LoadMapFile(files, "slot");
  if (loaded.status != engine::LoadedMap::Status::Loaded) return 0;
  if (!engine::SaveMapFile(files, "again", loaded.map)) std::abort();
  if (engine::LoadMapFile(files, "again").map != loaded.map) std::abort();
  return 0;
}
