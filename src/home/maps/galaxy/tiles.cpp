/*
 * Surveys sectors of the galaxy, words what was found, and keeps the tiles that cover the map's
 * display. The grid rests on a centre sector, a drag offset and a size, from which CoordPos and
 * PosCoord turn sectors into display points and back. Dragging and resizing change these and
 * survey the tiles anew through Rebuild, except that a drag which keeps the same sector in the
 * middle moves the offset alone.
 */
#include "home/maps/galaxy/tiles.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/info_panel.h"
#include "home/maps/map_texts.h"
#include "worldgen/sector.h"

namespace kelvoran {

SectorTile SectorTile::Survey(Sector sector) {
  const GameState& state = TheState();
  Random random;
  const SectorDescription system = SurveySector(state, sector, *SaveOpen(), random);
  return {.sector = sector,
          .eclipse = system.sun.placed.eclipse,
          .unfading = system.unfading,
          .empire = IsEmpirePlanet(state, sector, 1, std::nullopt),
          .wormHole = system.wormhole.has_value(),
          .inverted = system.wormhole && system.wormhole->inverted,
          .satellite = system.satelliteState == SignalState::Ok,
          .asteroids = system.asteroidDensity > 0,
          .convoy = system.convoyState == ConvoyState::Visible};
}

// Each piece ends in ##, so that whichever apply can be strung together. A sector with nothing to
// tell gives an empty text.
std::string SectorTile::Description() const {
  std::string text;
  if (empire) text += kEmpireWeaponText;
  if (unfading) text += kUnfadingText;
  if (eclipse) {
    text +=
        "This system is now under Rodideroz control, which means that its planets are stuck in a "
        "constant eclipse.##";
  }
  if (inverted) {
    text += "- Linked wormhole: This contains a wormhole that " + std::string(kLinkedWormholeText) + "##";
  } else if (wormHole) {
    text += "- Wormhole: This system contains a wormhole. You can link your " +
            std::string(kPlainWormholeText) + "##";
  }
  if (satellite) text += "- Satellite: A satellite in this system " + std::string(kSatelliteText) + "##";
  if (asteroids) {
    text +=
        "- Asteroids: There is an asteroid ring in this system. Asteroids rings are a good source of "
        "solar crystal, but are also very dangerous and block the ship's hyper-drive when it gets too "
        "close.##";
  }
  if (convoy) {
    text +=
        "- Convoy: An imperial convoy transporting a treasure has been dectected in this system. "
        "Treasures are good.##";
  }
  return text;
}

void ShowSectorInfo(Sector sector) {
  ShowInfo("System " + SectorKey(sector), SectorTile::Survey(sector).Description());
}

TileGrid::TileGrid(Sector middle, Vec2 displaySize) : mainCoord(middle), display(displaySize) { Rebuild(); }

void TileGrid::Resize(int newSize) {
  // Taken in tiles before the new size changes TileSide, then turned back into units. On a display
  // 1050 wide, 70 off centre at size 2 (side 350) is 0.2 of a tile and becomes 30 at size 4 (side
  // 150).
  const Vec2 tilesOffCentre = cornerMod / TileSide();
  size = std::clamp(newSize, minSize, maxSize);
  cornerMod = tilesOffCentre * TileSide();
  Rebuild();
}

void TileGrid::MoveMap(Vec2 by) {
  cornerMod += by;
  const Sector middle = PosCoord(display / 2);
  if (middle == mainCoord) return;
  // Has to run while mainCoord is still the old one. With a side of 350 and an offset of -200, the
  // next tile to the right stands at 150 from the centre; that becomes the new offset, and nothing
  // jumps.
  cornerMod = CoordPos(middle) - display / 2;
  mainCoord = middle;
  Rebuild();
}

Vec2 TileGrid::CoordPos(Sector sector) const {
  // Sector y grows up the display and the display's own y grows down it, hence the swapped
  // subtraction.
  const Vec2 tilesAway{static_cast<double>(sector.x - mainCoord.x),
                       static_cast<double>(mainCoord.y - sector.y)};
  return display / 2 + cornerMod + tilesAway * TileSide();
}

Sector TileGrid::PosCoord(Vec2 point) const {
  const Vec2 tilesAway = (point - display / 2 - cornerMod) / TileSide();
  return {mainCoord.x + RoundToInt(tilesAway.x), mainCoord.y - RoundToInt(tilesAway.y)};
}

void TileGrid::Rebuild() {
  // Rounded up, so that a row which shows in part is surveyed too. Size 2 on a 16:9 display gives
  // 1.125, so 2 rows either way and 25 tiles.
  const int rows = static_cast<int>(std::ceil(size * display.y / display.x));
  tiles.clear();
  for (int column = -size; column <= size; ++column) {
    for (int row = -rows; row <= rows; ++row) {
      tiles.push_back(SectorTile::Survey({mainCoord.x + column, mainCoord.y - row}));
    }
  }
}

}  // namespace kelvoran
