#pragma once

#include <string>

#include "bake/wave.h"

namespace bake {

// An Ogg Vorbis file of exactly the wave's length. Quality runs from -0.1 to 1.
std::string EncodeOgg(const Wave& wave, float quality);

// The greatest sample of an Ogg Vorbis file as a player decodes it, at most 1: coding can raise a crest a
// little over the wave's own.
double DecodedPeak(const std::string& ogg);

}  // namespace bake
