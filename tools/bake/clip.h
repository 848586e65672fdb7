#pragma once

#include <string>

#include "bake/cache.h"
#include "bake/manifest.h"

namespace bake {

// An effect or a tune, ready to ship.
struct Clip {
  std::string ogg;
  double seconds = 0;
  // Its loudest sample as decoded, 0 to 1, by which the mixer knows how far a crowd of sounds could reach.
  double peak = 0;
};

struct Studio {
  fs::path includeFolder;  // of the .inc files that recipes share
  fs::path soundFont;
};

// Throws Error on a faulty source, and on a sound that is silent or clipped.
Clip BakeClip(const SoundLine& sound, const fs::path& source, const Studio& studio, const Cache& cache);

// A soft beep.
Clip StandInClip(const SoundLine& sound);

}  // namespace bake
