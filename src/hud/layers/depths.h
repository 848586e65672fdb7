#pragma once

namespace kelvoran {

// Over the planets, and under every body that it marks.
inline constexpr double kUnderLayerDepth = 120;
// Over the weather, and under the title and the panels.
inline constexpr double kOverLayerDepth = -1000;
inline constexpr double kBubbleDepth = kOverLayerDepth - 1;

}  // namespace kelvoran
