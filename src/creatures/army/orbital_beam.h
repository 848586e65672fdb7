#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// One gun of a bombardment. Over and over it aims near the player, waits, and lets a bolt fall that strikes
// everyone round the spot. The bolt is seen from above the player, so it slides in from the far side.
class OrbitalBeam {
 public:
  // Steps that a bolt takes to fall, and the longest wait between the aim and the fall.
  static constexpr int kFallSteps = 30;
  static constexpr double kLongestAimedWait = 10;

  // With a wait of its own, so that the guns do not fire together.
  void Stagger();
  // A player in stealth mode is only searched for, over a wider area.
  void Advance(Vec2 player, bool stealthMode);
  void Draw(Canvas& canvas, Vec2 player, bool marksTarget) const;
  void Shift(Vec2 offset) { ground += offset; }

 private:
  void Aim(Vec2 player, bool stealthMode);
  void Strike(Vec2 player) const;
  // Where that height above the ground point appears.
  Vec2 Seen(double altitude, Vec2 player) const;

  Vec2 ground;
  // Of the bolt's tip: steps left of its fall.
  int fall = 0;
  double delay = 0;
};

}  // namespace kelvoran
