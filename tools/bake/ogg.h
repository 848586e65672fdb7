#pragma once

#include <string>

#include "bake/wave.h"

namespace bake {

// An Ogg Vorbis file of exactly the wave's length. Quality runs from -0.1 to 1.
std::string EncodeOgg(const Wave& wave, float quality);

}  // namespace bake
