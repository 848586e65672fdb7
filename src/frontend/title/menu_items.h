#pragma once

#include <optional>

#include "frontend/title/title_overlay.h"

// The icons and links on either side of the slot list.
namespace kelvoran {

void DrawMenuItems(Canvas& canvas, const TitleLayout& layout);
// Acts on the item at that point, or returns the page that it stands for.
std::optional<TitlePage> TapMenuItems(const TitleLayout& layout, Vec2 point);

}  // namespace kelvoran
