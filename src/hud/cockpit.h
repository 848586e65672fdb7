#pragma once

#include "actors/droid/droid.h"
#include "actors/player/player.h"
#include "core/hud_base.h"
#include "hud/hotbar.h"
#include "hud/layout.h"

namespace kelvoran {

// What more than one of the HUD's jobs reads.
class HudState : public HudBase {
 public:
  HudLayout layout;
  Hotbar hotbar;
  // The modes menu is open. The droid keeps the flag of its own menu.
  bool playerSelected = false;

  // These three hold for one frame: the player fires; a warp would run into asteroids, or lacks crystal.
  bool attacking = false;
  bool warnCollision = false;
  bool warnSpeedCrystal = false;
};

// The level's HUD, be it inactive; null once it is gone.
HudState* FindHud();

// The HUD with the two whom it commands, for the length of one step or one drawing. The three control schemes
// all speak through it, and so handle alike.
struct Cockpit {
  // Asks for that course, at a share of full speed. A charge cannot be steered or aimed.
  void Steer(double course, double throttle) const;
  // Turns the weapons that way, and fires.
  void Fire(double direction) const;
  // A berserk fights on regardless.
  void HoldFire() const;
  // Says whether the last switch was long enough ago.
  bool SwitchWeapons() const;

  HudState& hud;
  obj_Player& player;
  obj_rUrivoParent& rUrivo;
};

// One notch closer or further out, within the limits.
void StepZoomIn();
void StepZoomOut();

}  // namespace kelvoran
