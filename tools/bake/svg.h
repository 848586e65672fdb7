#pragma once

#include <string>

#include "bake/image.h"
#include "bake/manifest.h"

namespace bake {

// All frames of the sprite side by side, at its density. Throws Error if the drawing is malformed, has
// another size than the manifest gives, or uses what would not come out the same on every machine.
Image RenderSvg(const std::string& svg, const SpriteLine& sprite);

}  // namespace bake
