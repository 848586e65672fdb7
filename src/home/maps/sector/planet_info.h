#pragma once

namespace kelvoran {

class obj_SectorMapAstralParent;

// Opens a panel with what the droid knows about a marker of the sector map.
void ShowPlanetInfo(const obj_SectorMapAstralParent& marker);

}  // namespace kelvoran
