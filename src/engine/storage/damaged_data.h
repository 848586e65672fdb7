#pragma once

#include <filesystem>

#include "engine/fatal_error.h"

namespace engine {

// The error for a file of the data folder that cannot be decoded.
inline FatalError DamagedData(const std::filesystem::path& file) {
  return FatalError("The game's data file " + file.string() + " is damaged. Please reinstall the game.");
}

}  // namespace engine
