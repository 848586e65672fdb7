#pragma once

#include "core/game_object.h"

namespace kelvoran {

// As much of a level's over-layer as the floors below it read and write: the light, the eclipse clock and
// the two covers. It is TheStage().OverDrawer.
class OverlayBase : public GameObject {
 public:
  // The dead of night.
  static constexpr double lightAlphaMax = 0.6;

  // Nothing is drawn until the level is built.
  bool blackScreen = true;
  // Starts the fade that ends in a restart.
  bool gameOver = false;

  // The darkness over the world, from 0 to lightAlphaMax.
  double lightAlpha = 0;
  bool eclipse = false;
  // Frames until this sector's sun goes dark; negative afterwards.
  double sunEclipseTime = 0;
  // The sector last built.
  int sectorX = 0;
  int sectorY = 0;
};

}  // namespace kelvoran
