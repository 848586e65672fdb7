#include "engine/graphics/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Mix(Color from, Color to, double amount) {
  const double share = amount > 0 ? std::min(amount, 1.0) : 0;
  const auto mix = [share](int a, int b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace engine
