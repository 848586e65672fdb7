#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

// On the maps y grows upward.
struct Sector {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Sector&) const = default;
};

// Whole numbers joined by commas: the name under which a place's changes are saved.
using PlaceKey = std::string;

// What stands in a key or a save for a body index that is none.
inline constexpr int kNoIndex = -4;

PlaceKey SectorKey(Sector sector);
PlaceKey SystemKey(Sector sector, int solarSystem = 0);
PlaceKey BodyKey(Sector sector, int solarSystem, int planet, std::optional<int> moon);

// In the order of the planet sprite's frames.
enum class Biome { None, Desert, Ice, Jungle, Volcanic };

// Of a satellite or a signal station.
enum class SignalState { None, Ok, Hacked, Destroyed };

enum class ConvoyState { None, Invisible, Visible, Destroyed };

// The texts under which these are stored and shown. One that is not known reads as None.
std::string_view ToText(Biome biome);
std::string_view ToText(SignalState state);
std::string_view ToText(ConvoyState state);
Biome BiomeFromText(std::string_view text);
SignalState SignalStateFromText(std::string_view text);
ConvoyState ConvoyStateFromText(std::string_view text);

}  // namespace kelvoran
