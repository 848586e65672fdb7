#pragma once

#include <optional>

#include "core/overlay_base.h"

namespace kelvoran {

// Counts down to the eclipse of the sector's sun. In space the sun itself says when it is dark; on a planet
// there is none to ask, and the clock tells the level, the bushes and the Solargon.
class EclipseClock {
 public:
  // This long into an endless eclipse, nothing on a planet is alive any more.
  static constexpr double deadTime = -2700;

  void Start(OverlayBase& overlay);
  // For a planet's step. Says whether an eclipse has just begun or ended.
  bool RunWindow(OverlayBase& overlay);

  // An eclipse passes, instead of lasting.
  bool noEclipse = true;
  bool allDead = false;
};

// The countdown at the top of the screen, or the warning that it has run out for good.
void DrawEclipseText(Canvas& canvas, double sunEclipseTime);
// Where it stands, while there is one.
std::optional<Rect> EclipseTextBox(double sunEclipseTime);
// How far down the screen its letters reach, while there is one.
std::optional<double> EclipseLettersFoot(double sunEclipseTime);

}  // namespace kelvoran
