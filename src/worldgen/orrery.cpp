/*
 * Turns orbiting bodies and fades eclipses, frame by frame.
 */
#include "worldgen/orrery.h"

#include <cmath>

namespace kelvoran {

double OrbitTurn::Steer(double direction, Vec2 position, Vec2 centre) {
  // The first call returns the tangent itself, the second measures its change, and later calls
  // reuse that rate.
  if (!orbitalDirMod) {
    const double tangent = Direction(position, centre) - 90;
    if (!firstTangent) {
      firstTangent = tangent;
      return WrapAngle(tangent);
    }
    orbitalDirMod = AngleTo(*firstTangent, tangent);
  }
  return WrapAngle(direction + *orbitalDirMod);
}

std::optional<double> EclipseFade(double timeToEclipse, bool noEclipse) {
  if (!InEclipseWindow(timeToEclipse) || (timeToEclipse <= 0 && !noEclipse)) return std::nullopt;
  // Fifteen seconds either side of the moment gives 0.5.
  return 1 - std::abs(timeToEclipse) / eclipseDuration;
}

}  // namespace kelvoran
