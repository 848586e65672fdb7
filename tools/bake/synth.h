#pragma once

#include "bake/files.h"
#include "bake/wave.h"

namespace bake {

struct Recording {
  Wave wave;
  double scoreSeconds = 0;  // what follows is the ringing of the last notes
};

// Both throw Error, with what the tool said, on a faulty source.
Recording RenderRecipe(const fs::path& csd, const fs::path& includeFolder);
Recording RenderScore(const fs::path& abc, const fs::path& soundFont);

}  // namespace bake
