#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The idle drifting and breathing of pickups and menu cards. Its owner draws itself at its position plus the
// offset, and at its scale times the factor.
class FloatingMotion {
 public:
  // Every frame.
  void Floating(double radius = 5, double minimumScale = 0.9);

  Vec2 floatingOffset;
  double floatingScaleFactor = 1;

 private:
  Vec2 floatingDrift;
  double floatingScaleMod = 0;
};

}  // namespace kelvoran
