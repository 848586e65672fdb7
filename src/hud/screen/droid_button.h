#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class ShieldRipple;
struct Cockpit;
struct HudLayout;

// While the droid picks its commands itself, "Auto" stands under its button: how far down the word reaches.
double AutoFoot(const HudLayout& layout);

// The droid's face over the sign of what it is doing, or its five commands while their menu is open.
class DroidButton {
 public:
  void Draw(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple);

 private:
  void DrawMenu(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple) const;
  void DrawAttackEntry(Canvas& canvas, const Cockpit& cockpit) const;
  void DrawPresentMode(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple);
  void AdvanceBurst();

  // Of the scout and collect signs.
  double iconRotation = 0;
  // The attack sign bursts over and over, each time at another angle.
  double attackIndex = 0;
  double attackIconAngle = 0;
};

}  // namespace kelvoran
