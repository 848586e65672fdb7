#pragma once

#include "bake/files.h"
#include "bake/manifest.h"

namespace bake {

// Writes a constant for each asset into assets/sprites.h and assets/sounds.h, and assets.h to include both.
void WriteHeaders(const Manifest& manifest, const fs::path& folder);

}  // namespace bake
