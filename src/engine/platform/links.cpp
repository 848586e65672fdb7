/*
 * Turns the target of a link into an address that can be opened. Web addresses pass unchanged,
 * while other targets must name a regular file under the document folder and become file
 * addresses.
 */
#include "engine/platform/links.h"

#include <SDL.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FileAddress(const fs::path& file) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kPlainMarks = "/-._~";
  std::string address = "file://";
  for (const char character : file.generic_string()) {
    const auto byte = static_cast<unsigned char>(character);
    if ((byte < 128 && SDL_isalnum(byte)) || kPlainMarks.find(character) != kPlainMarks.npos) {
      address += character;
    } else {
      // The two hex digits are the halves of the byte: a space is 32, so 32 / 16 = 2 and 32 % 16 =
      // 0 give %20.
      address += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return address;
}

}  // namespace

fs::path FindDocumentFolder(std::string_view install) {
  char* base = SDL_GetBasePath();
  // SDL may return null here. The paths below are then relative to the working directory.
  const fs::path program = base ? base : "";
  SDL_free(base);
  std::error_code error;
  return fs::exists(program / "doc", error) ? program / "doc"
                                            : (program / "../share/doc" / install).lexically_normal();
}

std::optional<std::string> LinkAddress(std::string_view target, const fs::path& documents) {
  if (target.starts_with("https://") || target.starts_with("http://")) return std::string(target);
  const fs::path name = fs::path(target).lexically_normal();
  // Normalizing has folded the inner dots, so "a/../../b" is now "../b" and a look at the first
  // part is enough to find a name that climbs out of the folder.
  if (name.empty() || name.has_root_path() || *name.begin() == "..") return std::nullopt;
  std::error_code error;
  if (!fs::is_regular_file(documents / name, error)) return std::nullopt;
  return FileAddress(documents / name);
}

}  // namespace engine
