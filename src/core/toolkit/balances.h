#pragma once

namespace kelvoran {

// Both change a balance and write it into the save text at once. A negative amount spends, and it is for the
// caller to see that there is enough. Scrap is rounded to whole pieces.
void SaveCrystal(double amount);
void SaveScrap(double amount);

}  // namespace kelvoran
