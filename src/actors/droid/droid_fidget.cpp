/*
 * Advances one clock for the glow and the eye, and lets the head wander on two independent axes.
 */
#include "actors/droid/droid_fidget.h"

#include <array>

#include "core/game.h"

namespace kelvoran {
namespace {

constexpr std::array bodySpriteIndex{0, 1, 2, 1};
constexpr double kAnimationSpeed = 0.125;
constexpr double kLongestDrift = 3 * kSecond;

}  // namespace

void DroidFidget::Advance() {
  clock_ += kAnimationSpeed;
  Drift(headX_);
  Drift(headY_);
}

// The clock gains 1 in 8 calls, so the cycle of four entries takes 32.
double DroidFidget::BodyFrame() const { return bodySpriteIndex[RoundToInt(clock_) % bodySpriteIndex.size()]; }

void DroidFidget::Drift(Axis& axis) const {
  if (--axis.count <= 0) {
    axis.count = TheRandom().Real(kLongestDrift);
    axis.drift = TheRandom().Real(-pace_, pace_);
  }
  // Turning the drift instead of resetting the position brings the head back without a jump.
  if (axis.position > high_) axis.drift = -std::abs(axis.drift);
  if (axis.position < low_) axis.drift = std::abs(axis.drift);
  axis.position += axis.drift;
}

}  // namespace kelvoran
