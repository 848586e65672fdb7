#pragma once

#include <array>
#include <optional>
#include <vector>

#include "worldgen/planet_layout.h"
#include "worldgen/scenery.h"

namespace kelvoran {

// A rock or a bush.
struct SceneryPiece : SceneryLook {
  // From the square's centre.
  engine::Vec2 offset;
};

struct TurretDetails {
  // Its direction from the antenna.
  double turretAngle = 0;
  double gunAngle = 0;
  // 1 or -1: the way in which its gun first sweeps.
  double sweep = 1;
};

struct StationDetails {
  std::array<TurretDetails, 3> turrets;
};

// How a pod or a chest lies at the square's centre.
struct SiteDetails {
  // In the layout's list.
  int index = 0;
  double spawnImageAngle = 0;
  // The way out, should a rock be in its place.
  double spawnDirection = 0;
};

struct ChunkDetails {
  // In the layout's list.
  int crystalIndex = 0;
  // From the square's centre.
  engine::Vec2 offset;
  // The crystal in it.
  double amount = 0;
  double angle = 0;
  // The planet map's rough guess at the amount.
  double mapAmount = 0;
};

// What stands on one square. A fallen station, an ended signal and a mined-out chunk are left out; an open
// chest still lies there. The mines are the level's to lay, from `squareSeed`.
struct SquareContents {
  double squareSeed = 0;
  std::vector<SceneryPiece> rocks;
  std::vector<SceneryPiece> bushes;
  std::optional<StationDetails> station;
  std::vector<SiteDetails> pods;
  std::vector<SiteDetails> chests;
  std::vector<ChunkDetails> chunks;
  // Indices in the layout's list, of the fields that have mines left.
  std::vector<int> mineFields;
};

SquareContents GenerateSquare(const PlanetLayout& layout, Square square, engine::Random& random);

}  // namespace kelvoran
