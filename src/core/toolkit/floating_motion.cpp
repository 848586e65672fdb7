#include "core/toolkit/floating_motion.h"

#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kDriftSpeed = 1 / 14.4;
// At the quickest, from full size to the smallest.
constexpr double kSwingFrames = 8 * kSecond;

}  // namespace

void FloatingMotion::Floating(double radius, double minimumScale) {
  if (floatingDrift == Vec2{} || engine::Length(floatingOffset) > radius) {
    floatingDrift = Polar(kDriftSpeed, TheRandom().Real(360));
  }
  floatingOffset += floatingDrift;

  const bool full = floatingScaleFactor >= 1;
  if (full || floatingScaleFactor <= minimumScale) {
    const double step = (1 - minimumScale) / kSwingFrames * TheRandom().Real(0.8, 1);
    floatingScaleMod = full ? -step : step;
  }
  floatingScaleFactor += floatingScaleMod;
}

}  // namespace kelvoran
