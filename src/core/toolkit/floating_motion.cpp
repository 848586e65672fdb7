/*
 * Moves an offset and a scale factor a little on each call; Drift and Breathe are independent, and
 * the owner reads the results.
 */
#include "core/toolkit/floating_motion.h"

#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kDriftSpeed = 1 / 14.4;
// At the quickest, from full size to the smallest.
constexpr double kSwingFrames = 8 * kSecond;

}  // namespace

void FloatingMotion::Floating(double radius, double minimumScale) {
  Drift(radius);
  Breathe(minimumScale, 1, (1 - minimumScale) / kSwingFrames);
}

void FloatingMotion::Drift(double radius) {
  // No drift yet counts as a start. Past the radius a new direction is rolled each frame until one
  // leads back inside.
  if (floatingDrift == Vec2{} || engine::Length(floatingOffset) > radius) StartDrift();
  floatingOffset += floatingDrift;
}

void FloatingMotion::StartDrift() { floatingDrift = Polar(kDriftSpeed, TheRandom().Real(360)); }

void FloatingMotion::Breathe(double smallest, double largest, double step) {
  // A new motion starts at 1, which is the largest for Floating, so its first breath shrinks.
  if (floatingScaleFactor >= largest) {
    SetBreath(-step);
  } else if (floatingScaleFactor <= smallest) {
    SetBreath(step);
  }
  floatingScaleFactor += floatingScaleMod;
}

void FloatingMotion::StartBreathing(double factor, double step) {
  floatingScaleFactor = factor;
  SetBreath(TheRandom().Pick({step, -step}));
}

void FloatingMotion::SetBreath(double step) { floatingScaleMod = step * TheRandom().Real(0.8, 1); }

}  // namespace kelvoran
