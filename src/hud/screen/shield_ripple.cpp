/*
 * Keeps several shield arcs fading at once, each with its own frame count.
 */
#include "hud/screen/shield_ripple.h"

#include "assets/sprites.h"

namespace kelvoran {

void ShieldRipple::Draw(Canvas& canvas, Vec2 at, double diameter) {
  constexpr int kDrawingsPerArc = 8;
  if (++shieldCount == kDrawingsPerArc) {
    shieldCount = 0;
    shieldCycleIndex = (shieldCycleIndex + 1) % kShieldArcs;
    // Rewinding an arc's frame restarts its flash; a finished arc stays undrawn until its turn
    // returns.
    shieldAngleCount[shieldCycleIndex] = 0;
  }
  for (int arc = 0; arc < kShieldArcs; ++arc) {
    double& frame = shieldAngleCount[arc];
    if (frame >= kShieldFlashFrames) continue;
    canvas.Draw(spr_EnergyShield, at, {frame, diameter / spr_EnergyShield.width, arc * 360.0 / kShieldArcs});
    frame += 0.5;
  }
}

}  // namespace kelvoran
