#pragma once

#include <optional>

#include "frontend/title/title_layout.h"

namespace kelvoran {

// The last question before a new game.
void DrawDeathChoice(Canvas& canvas, const TitleLayout& layout);
// Whether permanent death is to be on, if the tap chooses. One on an info dot explains the choice.
std::optional<bool> TapDeathChoice(const TitleLayout& layout, Vec2 point);

// Explains the skull beside a slot.
void ShowSkullInfo();

}  // namespace kelvoran
