/*
 * Rounds numbers and turns them to and from text with to_chars and from_chars, which ignore the
 * locale.
 */
#include "engine/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class... Format>
std::string Written(double value, Format... format) {
  // Enough for the largest double written out in full.
  std::array<char, 330> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr};
}

}  // namespace

// Adding 0 turns -0 into 0.
double Round(double value) { return std::nearbyint(value) + 0.0; }

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping would let NaN through, and converting NaN or a number beyond the int's range is
  // undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(Round(value), Limits::min(), Limits::max()));
}

std::string ShownNumber(double value) {
  const double whole = Round(value);
  // So 2.999999 shows as 3, while 2.5 shows as 2.50.
  if (std::abs(value - whole) < kTolerance) return Written(whole, std::chars_format::fixed, 0);
  const std::string text = Written(value, std::chars_format::fixed, 2);
  // A small negative such as -0.004 rounds to zero but keeps its sign in the text.
  return text == "-0.00" ? "0.00" : text;
}

std::string StoredNumber(double value) {
  // Whole numbers also serve in keys, where "100000" must not turn into "1e+05".
  constexpr double kLargestPlain = 1e15;
  if (value == Round(value) && std::abs(value) < kLargestPlain) {
    return Written(Round(value), std::chars_format::fixed, 0);
  }
  return Written(value);
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text, so "12px" fails. "inf" does parse, and the last test
  // turns it away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
