#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The idle drifting and breathing of pickups and menu cards. Its owner draws itself at its position plus the
// offset, and at its scale times the factor.
class FloatingMotion {
 public:
  // Every frame.
  void Floating(double radius = 5, double minimumScale = 0.9);

  // Its two halves, for an owner with a rhythm of its own. Every breath is a little slower than `step` a
  // frame, by chance.
  void Drift(double radius);
  void Breathe(double smallest, double largest, double step);
  // Begins in the middle of a breath, in or out.
  void StartBreathing(double factor, double step);
  // Until it next turns round.
  void SetBreath(double step);
  // Sets off in a random direction.
  void StartDrift();

  Vec2 floatingOffset;
  double floatingScaleFactor = 1;

 private:
  Vec2 floatingDrift;
  double floatingScaleMod = 0;
};

}  // namespace kelvoran
