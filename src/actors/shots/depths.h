#pragma once

namespace kelvoran {

// Shots fly over the bodies and under their own sparks; what has come to rest lies under the bodies.
inline constexpr double kFlashDepth = -201;
inline constexpr double kShotDepth = -200;
inline constexpr double kTrapDepth = 40;
inline constexpr double kLitterDepth = 50;

}  // namespace kelvoran
