#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  // The stored form: 24 bits with blue in the high byte.
  static constexpr Color FromPacked(int packed) {
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
  }
  constexpr int Packed() const { return red | green << 8 | blue << 16; }
  constexpr bool operator==(const Color&) const = default;
};

// `from` at 0, `to` at 1; the amount is clamped.
Color Mix(Color from, Color to, double amount);

}  // namespace engine
