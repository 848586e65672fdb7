#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `doc` beside the program, or `../share/doc/<install>` from it.
std::filesystem::path FindDocumentFolder(std::string_view install);

// A web address as it stands, or the address of a document in that folder, such as "docs/playing.md".
// Empty for anything else.
std::optional<std::string> LinkAddress(std::string_view target, const std::filesystem::path& documents);

}  // namespace engine
