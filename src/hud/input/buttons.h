#pragma once

#include "hud/controls.h"

namespace kelvoran {

// Decides whether a pointer belongs to the HUD or to the world, and carries out what it presses.
class Buttons {
 public:
  // A zoom button that is held steps the zoom once in so many frames.
  static constexpr int kZoomGateFrames = 8;

  void Step();

  // True if the point lies in the world. If not, and the pointer has `tapped`, whatever lies there is
  // pressed. The zoom buttons alone answer to any pointer.
  bool Test(const Cockpit& cockpit, Vec2 at, bool tapped);

 private:
  // A zoom button that is held acts each time this gate reopens.
  bool okToZoom = true;
  int zoomGateCount_ = 0;
};

}  // namespace kelvoran
