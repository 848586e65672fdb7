#pragma once

#include "engine/storage/catalog.h"

namespace engine {

inline const Catalog& BakedData() {
  static const Catalog catalog = Catalog::Load(FindDataFolder());
  return catalog;
}

}  // namespace engine
