/*
 * Writes the orders of the control schemes into the player's and the HUD's own fields. The HUD
 * clears the move and attack flags at the start of its step, so an order lasts only if it is given
 * again each step.
 */
#include "hud/cockpit.h"

#include "actors/items/equipment.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"

namespace kelvoran {
namespace {

constexpr double kZoomStep = 0.1;

}  // namespace

HudState* FindHud() {
  HudBase* hud = TheStage().GUI.Get();
  return hud != nullptr ? hud->As<HudState>() : nullptr;
}

void Cockpit::Steer(double course, double throttle) const {
  if (player.charge) return;
  player.direction = course;
  player.analSpeedMod = throttle;
  player.move = true;
}

void Cockpit::Fire(double direction) const {
  if (player.charge) return;
  player.angle = Rotate(player.angle, direction, player.rotation);
  player.attacking = hud.attacking = true;
}

void Cockpit::HoldFire() const {
  if (player.berserk) return;
  player.attacking = false;
  player.CeaseFire();
  for (int index = 0; index < kWeaponSlots; ++index) player.slot[index].attackOk = false;
}

bool Cockpit::SwitchWeapons() const {
  // LiveControls offers the weapon button by the same test, with weaponCln at 0 or below.
  if (hud.weaponCln > 0) return false;
  ChangeWeaponsFull(player);
  return true;
}

void StepZoomIn() {
  // A smaller Zoom is a closer view, so stepping in counts down towards ZoomMin.
  if (TheStage().Zoom > TheSettings().ZoomMin) SetZoom(TheStage().Zoom - kZoomStep);
}

void StepZoomOut() {
  if (TheStage().Zoom < TheSettings().ZoomMax) SetZoom(TheStage().Zoom + kZoomStep);
}

}  // namespace kelvoran
