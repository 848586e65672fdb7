#pragma once

namespace engine {
class IniDocument;
}

namespace kelvoran {

struct Wealth;

// Both change a balance and write it into the save text at once. A negative amount spends, and it is for the
// caller to see that there is enough. Scrap is rounded to whole pieces.
void SaveCrystal(Wealth& wealth, engine::IniDocument& save, double amount);
void SaveScrap(Wealth& wealth, engine::IniDocument& save, double amount);
// The same for the running game.
void SaveCrystal(double amount);
void SaveScrap(double amount);

}  // namespace kelvoran
