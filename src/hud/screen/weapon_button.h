#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

struct Cockpit;

// The weapons in hand: the small pair on a diamond or the big one on a disc, under turning arrows until they
// can be switched again.
class WeaponButton {
 public:
  void Draw(Canvas& canvas, const Cockpit& cockpit);

 private:
  double weaponAngle = 0;
};

}  // namespace kelvoran
