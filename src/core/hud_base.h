#pragma once

#include "core/game_object.h"

namespace kelvoran {

// The player's personal mode, in the ship and on foot.
enum class PersonalMode { Stealth, Combat, Speed };

// As much of the HUD as the floors below it read and write. It is TheStage().GUI, and finds the player and
// the droid on the stage too.
class HudBase : public GameObject {
 public:
  void RestartModeCooldown() { playerCln = playerMaxCln; }

  // Loot that has been picked up and has yet to be counted up on the screen. Scrap is in pieces.
  double gottenCrystal = 0;
  double gottenScrap = 0;
  double gottenProtoplasm = 0;
  double gottenAddons = 0;

  PersonalMode playerMode = PersonalMode::Stealth;
  // Frames until the mode takes effect.
  double playerCln = 0;
  double playerMaxCln = 0;

  // Frames until the weapons can be changed again.
  double weaponCln = kSecond;
  double weaponMaxCln = kSecond;

  // The crystal that the present warp has burnt, as a negative total.
  double crystalSpeedCost = 0;
  bool tips = true;
};

}  // namespace kelvoran
