#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// Over each scanned device that the droid could hack from here.
void DrawHackPrompts(Canvas& canvas);

// Self-destruct countdowns, and what a scan has told of an asteroid or a Chronian.
void DrawNotes(Canvas& canvas);

}  // namespace kelvoran
