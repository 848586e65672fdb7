#pragma once

#include <string>
#include <vector>

#include "core/places.h"
#include "core/vocabulary.h"

namespace kelvoran {

// What the galaxy map tells of one sector.
struct SectorTile {
  // In the running game, at its present moment.
  static SectorTile Survey(Sector sector);

  // For its info panel.
  std::string Description() const;

  Sector sector;
  bool eclipse = false;
  bool unfading = false;
  bool empire = false;
  bool wormHole = false;
  // The wormhole is linked.
  bool inverted = false;
  bool satellite = false;
  bool asteroids = false;
  bool convoy = false;
};

void ShowSectorInfo(Sector sector);

// The tiles that cover the display, round a centre that a drag moves from sector to sector.
class TileGrid {
 public:
  // Tiles from the centre one to a side. The outer columns lie off the display until it is dragged.
  static constexpr int minSize = 2;
  static constexpr int maxSize = 4;

  TileGrid() = default;
  TileGrid(Sector middle, Vec2 displaySize);

  void Resize(int newSize);
  void MoveMap(Vec2 by);
  // The middle of a sector's tile on the display, and the sector under a point.
  Vec2 CoordPos(Sector sector) const;
  Sector PosCoord(Vec2 point) const;
  double TileSide() const { return display.x / (2 * size - 1); }

  int size = minSize;
  Sector mainCoord;
  std::vector<SectorTile> tiles;

 private:
  void Rebuild();

  Vec2 display;
  // How far the grid has been dragged off centre: half a tile at most.
  Vec2 cornerMod;
};

}  // namespace kelvoran
