#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

struct Cockpit;

// What a tap on the world means: an ability's aim, a move of the hacking game, a landing, an errand for the
// droid or, as the second of two quick ones that mean nothing else, a dash.
class WorldTaps {
 public:
  void Step();
  // The point is in room units.
  void Tap(const Cockpit& cockpit, Vec2 point);

 private:
  void DashIfSecond(const Cockpit& cockpit, Vec2 point);

  // Frames for which a tap near `fastTap` still counts as its second.
  double fastTapCount = 0;
  Vec2 fastTap;
};

}  // namespace kelvoran
