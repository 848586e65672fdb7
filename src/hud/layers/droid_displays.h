#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The board of the hacking game, or else the scan beam. A hack whose device has gone ends here.
void DrawDroidDisplays(Canvas& canvas);

}  // namespace kelvoran
