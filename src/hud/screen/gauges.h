#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class Hotbar;
class obj_Player;
struct HudLayout;

// The shield and life bars. They shrink toward the middle, and have a mark for every five points.
void DrawBars(Canvas& canvas, const HudLayout& layout, const obj_Player& player);

// Each ability's button, with the seconds for which it still works or rests.
void DrawHotbar(Canvas& canvas, const HudLayout& layout, const Hotbar& hotbar);

}  // namespace kelvoran
