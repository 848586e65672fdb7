/*
 * Names the colours and fonts that the screens share, as compile-time constants which any file may
 * include without a second definition.
 */
#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/text.h"

namespace kelvoran {

// Red, green and blue, each from 0 to 255. The greys step down evenly: 192, 128, 64.
inline constexpr engine::Color kWhite{255, 255, 255};
inline constexpr engine::Color kLightGrey{192, 192, 192};
inline constexpr engine::Color kGrey{128, 128, 128};
inline constexpr engine::Color kDarkGrey{64, 64, 64};
inline constexpr engine::Color kBlack{0, 0, 0};
inline constexpr engine::Color kRed{255, 0, 0};
// Half strength: 128 where kRed has 255. kDarkGreen, kNavy, kTeal, kOlive and kPurple stand in the
// same way to kGreen, kBlue, kCyan, kYellow and kMagenta.
inline constexpr engine::Color kDarkRed{128, 0, 0};
inline constexpr engine::Color kOrange{255, 160, 64};
inline constexpr engine::Color kYellow{255, 255, 0};
inline constexpr engine::Color kOlive{128, 128, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kDarkGreen{0, 128, 0};
inline constexpr engine::Color kCyan{0, 255, 255};
inline constexpr engine::Color kTeal{0, 128, 128};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kNavy{0, 0, 128};
inline constexpr engine::Color kMagenta{255, 0, 255};
inline constexpr engine::Color kPurple{128, 0, 128};

// A field that is not named keeps the default of Font, as bold does in font_Label.
inline constexpr engine::Font font_Normal{.size = 22, .bold = true};
inline constexpr engine::Font font_NormalBig{.size = 42, .bold = true};
// Panels, tables, names, the keyboard and marker labels.
inline constexpr engine::Font font_Label{.size = 24};
// Floating texts and the speech bubble.
inline constexpr engine::Font font_Bubble{.size = 20, .bold = true};
// HUD captions, prompts, countdowns and the eclipse clock.
inline constexpr engine::Font font_Hud{.size = 20, .bold = true};

}  // namespace kelvoran
