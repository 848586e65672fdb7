#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class ShieldRipple;
struct Cockpit;

// The icon of the personal mode, or all three while their menu is open. Arrows turn round the button until
// the mode takes effect, and stand red while attacks hold it back.
class ModesButton {
 public:
  void Draw(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple);

 private:
  void DrawCooldown(Canvas& canvas, const Cockpit& cockpit);
  void DrawSpeedIcon(Canvas& canvas, const Cockpit& cockpit, Vec2 at);

  double changeAngle = 0;
  // The chevrons run down their lane once in 24 of these, which take a second at full speed.
  double speedIconCount = 0;
};

}  // namespace kelvoran
