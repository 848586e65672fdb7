#pragma once

namespace kelvoran {

// What gathered scrap comes to, in whole pieces for crafting.
double Refined(double unprocessedScrap);

// Play only counts what is gathered. This turns it into progress: relics into items, parts into research
// levels, essence into points and scrap into refined scrap. It then unlocks what the levels open, and writes
// it all into the save texts.
void ProcessResources();

}  // namespace kelvoran
