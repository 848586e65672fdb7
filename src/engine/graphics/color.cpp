#include "engine/graphics/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Mix(Color from, Color to, double amount) {
  const double share = amount > 0 ? std::min(amount, 1.0) : 0;
  // Every particle mixes its tint every frame, so this rounds inline: the value is never negative.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const auto mix = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share + 0.5); };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace engine
