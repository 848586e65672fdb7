#pragma once

#include "core/palette.h"

// Each kind of find has one colour, on the arrows, on a planet's icons and on the sector map.
namespace kelvoran {

inline constexpr Color shipColor = kGrey;
inline constexpr Color fieldColor = kGrey;
inline constexpr Color signalColor = kTeal;
inline constexpr Color satelliteColor = kCyan;
inline constexpr Color routeColor = kGreen;
inline constexpr Color sosColor = kYellow;
inline constexpr Color chestColor = kOrange;
inline constexpr Color mineColor = kRed;
inline constexpr Color armyColor = kRed;
inline constexpr Color empireColor = kRed;
inline constexpr Color wormHoleColor = kBlue;
inline constexpr Color nearLigthColour = kWhite;

}  // namespace kelvoran
