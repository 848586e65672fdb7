#pragma once

#include "core/places.h"
#include "engine/asset.h"
#include "engine/random.h"

namespace kelvoran {

// What tells one rock or bush from another.
struct SceneryLook {
  engine::Sprite sprite;
  double width = 0;
  double angle = 0;

  bool operator==(const SceneryLook&) const = default;
};

// The tile that a planet of that biome is covered with.
engine::Sprite GroundOf(Biome biome);

// Each takes three draws: the picture, the width and the angle.
SceneryLook RollRock(Biome biome, engine::Random& random);
SceneryLook RollBush(Biome biome, engine::Random& random);

}  // namespace kelvoran
