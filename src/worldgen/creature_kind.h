#pragma once

#include <vector>

#include "core/kinds.h"
#include "core/places.h"
#include "engine/random.h"

namespace kelvoran {

// The species that live on a planet: the larger it is, the more and the fiercer. It continues the planet's
// sequence, and so does not seed the generator.
std::vector<CreatureKind> SetRandomMobs(Biome biome, int size, engine::Random& random);

}  // namespace kelvoran
