#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Counters that step by a fraction never land exactly on their goal; they compare within this.
inline constexpr double kTolerance = 0.00001;

// Half goes to the even neighbour.
double Round(double value);
// Rounds likewise, and saturates at the limits of an int.
int RoundToInt(double value);
// -1, 0 or 1.
constexpr double Sign(double value) { return (value > 0) - (value < 0); }

// For the player: no decimals when whole, else two. Never "-0".
std::string ShownNumber(double value);
// For files: the shortest text that reads back as the same double, in any locale.
std::string StoredNumber(double value);
// Empty for a malformed or non-finite number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
