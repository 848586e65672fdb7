#pragma once

#include <string_view>

#include "core/toolkit/texts.h"

namespace kelvoran {

// A bordered text, centred on something in the world that answers to a tap. With the mouse that is a right
// click, which a small picture under the text shows.
void DrawTapPrompt(Canvas& canvas, Vec2 at, std::string_view text, const TextLook& look);

}  // namespace kelvoran
