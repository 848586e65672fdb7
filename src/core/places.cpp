/*
 * Turns places into the comma-joined keys of the saves, and the states of places into texts and
 * back. Each longer key extends a shorter one, and one table per enumeration serves both
 * directions, so the two cannot disagree.
 */
#include "core/places.h"

#include <algorithm>
#include <array>

namespace kelvoran {
namespace {

// Each in the order of its enumeration, which begins with None.
constexpr std::array<std::string_view, 5> kBiomeTexts{"none", "Desert", "Ice", "Jungle", "Volcanic"};
// A text's position is its enumerator's value, so a change to either order must be made in both.
constexpr std::array<std::string_view, 4> kSignalTexts{"none", "ok", "hacked", "destroyed"};
constexpr std::array<std::string_view, 4> kConvoyTexts{"none", "invisible", "visible", "destroyed"};

template <class Enum, class Texts>
Enum FromText(const Texts& texts, std::string_view text) {
  // The match is exact: "Ice" is found at 2 and gives Biome::Ice, while "ice" gives None.
  const auto found = std::ranges::find(texts, text);
  return found == texts.end() ? Enum::None : static_cast<Enum>(found - texts.begin());
}

PlaceKey Extended(const PlaceKey& key, int number) { return key + ',' + std::to_string(number); }

}  // namespace

PlaceKey SectorKey(Sector sector) { return Extended(std::to_string(sector.x), sector.y); }

PlaceKey SystemKey(Sector sector, int solarSystem) { return Extended(SectorKey(sector), solarSystem); }

PlaceKey BodyKey(Sector sector, int solarSystem, int planet, std::optional<int> moon) {
  // Sector 3,-2, system 5 and planet 1 without a moon give "3,-2,5,1,-4". The filler keeps the key
  // at five numbers.
  return Extended(Extended(SystemKey(sector, solarSystem), planet), moon.value_or(kNoIndex));
}

// The view points at a constant text, so it stays valid after the call.
std::string_view ToText(Biome biome) { return kBiomeTexts.at(static_cast<std::size_t>(biome)); }
std::string_view ToText(SignalState state) { return kSignalTexts.at(static_cast<std::size_t>(state)); }
std::string_view ToText(ConvoyState state) { return kConvoyTexts.at(static_cast<std::size_t>(state)); }

Biome BiomeFromText(std::string_view text) { return FromText<Biome>(kBiomeTexts, text); }
SignalState SignalStateFromText(std::string_view text) { return FromText<SignalState>(kSignalTexts, text); }
ConvoyState ConvoyStateFromText(std::string_view text) { return FromText<ConvoyState>(kConvoyTexts, text); }

}  // namespace kelvoran
