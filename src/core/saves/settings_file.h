#pragma once

#include "core/saves/secure_store.h"
#include "core/settings.h"

namespace kelvoran {

// Reads the settings file into TheSettings(), and applies the volume and the graphics options.
void ReadSettingsFile();

// Writes what the options screen sets, and applies the graphics options.
void StoreOptions();

void LoadGpMap(const StoreFile& file, Settings& settings);
void SaveGpMap(StoreFile& file, const Settings& settings);

using TopTen = std::array<LeaderboardEntry, kLeaderboardPlaces>;

TopTen ReadTopTen(const StoreFile& file, int mode);
void WriteTopTen(StoreFile& file, int mode, const TopTen& topTen);

// `levels` is the sum of the levels that the display offers.
int DefaultAntiAliasing(int levels);

}  // namespace kelvoran
