#pragma once

// The armory from back to front. The tabs and every other button lie on top of all these.
namespace kelvoran::armory_depth {

inline constexpr double kBackground = 50;
inline constexpr double kPadCursor = 40;
// What the inventory overlay covers when it opens.
inline constexpr double kLeftHalf = 30;
inline constexpr double kOverlay = 20;
inline constexpr double kIcons = 10;

}  // namespace kelvoran::armory_depth
