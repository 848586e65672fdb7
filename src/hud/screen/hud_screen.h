#pragma once

#include "hud/help/tips.h"
#include "hud/screen/droid_button.h"
#include "hud/screen/home_buttons.h"
#include "hud/screen/modes_button.h"
#include "hud/screen/shield_ripple.h"
#include "hud/screen/weapon_button.h"

namespace kelvoran {

// All that the HUD shows, but for the touch sticks. Its animations move on with each drawing.
class HudScreen {
 public:
  void Draw(Canvas& canvas, const Cockpit& cockpit, const LootCounter& loot);

 private:
  void DrawTutorial(Canvas& canvas, const Cockpit& cockpit);

  HomeButtons home_;
  WeaponButton weapon_;
  ModesButton modes_;
  DroidButton droid_;
  ShieldRipple ripple_;
  TutorialArrow arrow_;
};

}  // namespace kelvoran
