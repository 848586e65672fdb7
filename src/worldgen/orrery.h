#pragma once

#include <optional>

#include "core/vocabulary.h"

// How a placed system goes on. The level and the sector map both run theirs by these rules, and so keep in
// step.
namespace kelvoran {

// Steers a body round another: it measures once how fast the tangent turns, and keeps turning at that rate.
class OrbitTurn {
 public:
  // The body's direction for this frame.
  double Steer(double direction, Vec2 position, Vec2 centre);

 private:
  std::optional<double> firstTangent;
  std::optional<double> orbitalDirMod;
};

// An eclipse begins this long before its moment, and one that passes ends as long after.
inline constexpr double eclipseDuration = 30 * kSecond;

constexpr bool InEclipseWindow(double timeToEclipse) {
  return timeToEclipse >= -eclipseDuration && timeToEclipse <= eclipseDuration;
}

// What the sun turns to this frame, dark or lit, if it turns at all: dark as its eclipse begins, and lit
// again once the eclipse is over only if the eclipse passes.
constexpr std::optional<bool> EclipseTurn(double timeToEclipse, bool eclipse, bool noEclipse) {
  if (InEclipseWindow(timeToEclipse)) return eclipse ? std::nullopt : std::optional{true};
  return eclipse && noEclipse ? std::optional{false} : std::nullopt;
}

// The opacity of the dark sun over the lit one; empty when the sun is neither fading out nor coming back.
std::optional<double> EclipseFade(double timeToEclipse, bool noEclipse);

}  // namespace kelvoran
