/*
 * Loads the game's catalogue on first use and shares that one read-only copy.
 */
#pragma once

#include "app/program_name.h"
#include "engine/storage/catalog.h"

namespace engine {

inline const Catalog& BakedData() {
  static const Catalog catalog = Catalog::Load(FindDataFolder(kelvoran::GameName().install));
  return catalog;
}

}  // namespace engine
