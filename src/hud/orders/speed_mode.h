#pragma once

// Speed mode builds up while the player holds a straight course, and dies down otherwise. In the ship it is
// the warp drive, which needs crystal and a clear way and puts the ship out of harm's reach; on foot it is a
// plain boost. `angleDif` is the angle between the facing and the course.
namespace kelvoran {

class HudState;
class obj_Player;
class obj_Ship;

// Raises the HUD's two warnings, which hold the warp back.
void LookAhead(HudState& hud, const obj_Ship& ship);
void RunWarpSound(obj_Ship& ship);

void RampWarp(const HudState& hud, obj_Ship& ship, double angleDif);
void RampBoost(obj_Player& character, double angleDif);

}  // namespace kelvoran
