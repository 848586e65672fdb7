#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class HudState;
class LootCounter;

// The Data, Armory and Skills buttons. Each shows the resource that is spent behind it, or in green the haul
// that is being counted up, and a red "!" while there is something to look at there.
class HomeButtons {
 public:
  // Also the count-up of relics, which have no button.
  void Draw(Canvas& canvas, const HudState& hud, const LootCounter& loot);

 private:
  double techButtonAngle = 0;
};

// The scale of the plainer buttons' icons and labels.
double ReducedScale(const HudState& hud);
// What the Data button shows: its figures above it, from the respawn cost down to the screen's bottom.
Rect DataButtonArea(const HudState& hud);

}  // namespace kelvoran
