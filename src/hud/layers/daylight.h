#pragma once

#include "core/overlay_base.h"
#include "core/palette.h"

namespace kelvoran {

// Keeps the overlay's lightAlpha, and the colour of that darkness. In space it follows the distance from the
// sun; on a planet it swings between day and night as the planet turns.
class Daylight {
 public:
  // At any hour of the landed planet's day.
  void Start(OverlayBase& overlay);

  // Also takes over the sun's eclipse.
  void FollowSun(OverlayBase& overlay, Vec2 ship);

  // An eclipse dims a planet's days and tints its darkness.
  void SetEclipse(bool dark);
  void TurnPlanet(OverlayBase& overlay);

  Color lightColour = kBlack;

 private:
  void SetDay(double darkness);

  // The darkness at noon, and its change a frame.
  double lightAlphaMin = 0;
  double lightAlphaMod = 0;
};

}  // namespace kelvoran
