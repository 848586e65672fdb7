// An actor's shield: its regeneration, and the eight arcs that show it.

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "assets/sprites.h"

namespace kelvoran {
namespace {

constexpr double kFramesToRefill = 20 * kSecond;
constexpr double kArcAngle = 360.0 / kShieldArcs;
// Frames of the flash for each draw.
constexpr double kFlashSpeed = 0.5;

}  // namespace

void obj_AliveParent::SetShield(double amount) {
  shield = maxShield = BASESHIELD = amount;
  shieldRegen = amount / kFramesToRefill;
}

void obj_AliveParent::RegenerateShield() {
  if (shield >= maxShield) return;
  shieldDelay -= 1;
  // While the delay runs, only what a boost adds comes through.
  const double rate = shieldDelay <= 0 ? shieldBoost : shieldBoost - 1;
  // At the plain boost of 1, a maxShield of 200 regains 10 a second once the delay is over. A
  // boost of 1.5 gives 5 a second during the delay and 15 after it.
  const double gain = maxShield / kFramesToRefill * rate;
  shieldRegenerated += gain;
  shield = std::min(shield + gain, maxShield);
}

void obj_AliveParent::FlashRegeneration() {
  if (shieldRegenerated <= 0 && shieldBoost <= 1) return;
  if (!showShieldCount.Tick()) return;
  shieldRegenerated = 0;
  const bool refilling = shieldDelay <= 0 && shield < maxShield;
  // A refilling shield plays the flash from its start, which lasts 16 draws; one that is full or
  // still delayed starts halfway, for 8.
  shieldAngleCount.fill(refilling ? 0 : kShieldFlashFrames / 2);
}

void obj_AliveParent::ShieldStart() { shieldAngleCount.fill(0); }

void obj_AliveParent::FlashShield(double toward) {
  // Picks the nearest arc: 350 degrees rounds to 8, which the remainder brings back to arc 0
  // instead of past the end.
  shieldAngleCount[RoundToInt(WrapAngle(toward) / kArcAngle) % kShieldArcs] = 0;
}

std::optional<int> obj_AliveParent::SpinShield(double cycleSpeed) {
  cycleUnit += cycleSpeed;
  // At a speed of 0.25 an arc lights on every fourth call; what exceeds 1 is carried over to the
  // next.
  if (cycleUnit < 1 - kTolerance) return std::nullopt;
  cycleUnit -= 1;
  const int arc = shieldCycleIndex;
  shieldCycleIndex = (arc + 1) % kShieldArcs;
  shieldAngleCount[arc] = 0;
  return arc;
}

void obj_AliveParent::DrawShield(Canvas& canvas) {
  DrawShieldArcs(canvas, Position());
  AdvanceShieldArcs();
}

void obj_AliveParent::AdvanceShieldArcs() {
  // Kept apart from the drawing so that a body drawn several times in a frame still ages its
  // flashes once.
  for (double& flash : shieldAngleCount) {
    if (flash < kShieldFlashFrames) flash += kFlashSpeed;
  }
}

void obj_AliveParent::DrawShieldArcs(Canvas& canvas, Vec2 at, double turn) const {
  for (int arc = 0; arc < kShieldArcs; ++arc) {
    const double flash = shieldAngleCount[arc];
    if (flash >= kShieldFlashFrames) continue;
    canvas.Draw(spr_EnergyShield, at,
                {.frame = flash,
                 .scale = shieldScale * scaleX,
                 .angle = arc * kArcAngle + turn,
                 .tint = haunted ? kGreen : kWhite,
                 .alpha = haunted ? 0.5 : 1});
  }
}

}  // namespace kelvoran
