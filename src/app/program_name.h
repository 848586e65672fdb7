#pragma once

#include "engine/platform/desktop.h"

namespace kelvoran {

// What the game is called by its player's data folder, its window and an installed copy, whose folders
// share/kelvoran and share/doc/kelvoran cmake/install.cmake fills.
inline engine::ProgramName GameName() {
  return {.maker = "Ulvarin", .product = "Kelvoran", .title = "KELVORAN", .install = "kelvoran"};
}

}  // namespace kelvoran
