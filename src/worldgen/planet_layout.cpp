/*
 * Places everything on a planet: crystal, station, pods, chests and the mine fields round them.
 * GeneratePlanet goes on with the sequence that FillPlanet seeded, so the order of its draws fixes
 * the whole map. ApplySavedChanges then marks what has been used, matching chunks and sites to the
 * save by index and mine fields by square. Landing meteorites are added last, where they can no
 * longer sway a draw.
 */
#include "worldgen/planet_layout.h"

#include <algorithm>
#include <cmath>

#include "core/change_lists.h"
#include "core/vocabulary.h"

namespace kelvoran {
namespace {

struct SceneryOdds {
  double rockProv = 0;
  double plantProv = 0;
};

constexpr SceneryOdds SceneryOf(Biome biome) {
  switch (biome) {
    case Biome::Ice:
      return {8, 4};
    case Biome::Desert:
      return {3, 3};
    case Biome::Volcanic:
      return {10, 3};
    default:
      return {10, 10};
  }
}

// Takes no draws. A green jungle goes from 10 and 10 to 15 for plants and about 7.7 for rocks; a
// planet both green and rocky multiplies each by 1.5 / 1.3.
void SetSceneryOdds(PlanetLayout& layout) {
  constexpr double kFavoured = 1.5;
  constexpr double kCrowdedOut = 1.3;
  const SceneryOdds odds = SceneryOf(layout.type);
  layout.rockProv = odds.rockProv;
  layout.plantProv = odds.plantProv;
  if (layout.green) {
    layout.plantProv *= kFavoured;
    layout.rockProv /= kCrowdedOut;
  }
  if (layout.rocky) {
    layout.rockProv *= kFavoured;
    layout.plantProv /= kCrowdedOut;
  }
}

std::vector<CrystalChunk> DrawChunks(int units, int size, Random& random) {
  std::vector<CrystalChunk> chunks;
  while (units > 0) {
    // The share never exceeds what is left, so the shares add up to the deposit exactly: 5 units
    // with draws of 2.3 and then 1.4 make chunks of 3 and 2. The minimum of 1 covers a draw of
    // exactly 0.
    const int share = std::max(1, static_cast<int>(std::ceil(random.Real(units))));
    chunks.push_back({.crystalAmmount = share});
    units -= share;
  }
  for (CrystalChunk& chunk : chunks) {
    // Only the landing square itself is ruled out here, so a chunk may share its row or column,
    // unlike a site. A rejected square also costs its two offset draws.
    while (chunk.square == Square{}) {
      chunk.square.x = random.Whole(-size, size);
      chunk.square.y = random.Whole(-size, size);
      chunk.offset.x = random.Real(kSquareSide) - kSquareSide / 2;
      chunk.offset.y = random.Real(kSquareSide) - kSquareSide / 2;
    }
  }
  return chunks;
}

// Off the landing square's row and column.
Square DrawSiteSquare(int size, Random& random) {
  // The size must be at least 1, since a size of 0 would yield 0 for ever and the loops would not
  // end.
  Square square;
  while (square.x == 0) square.x = RoundToInt(size - random.Real(2 * size));
  while (square.y == 0) square.y = RoundToInt(size - random.Real(2 * size));
  return square;
}

std::vector<Site> DrawSites(int count, int size, Random& random) {
  std::vector<Site> sites(count);
  for (Site& site : sites) site.square = DrawSiteSquare(size, random);
  return sites;
}

void MarkMinedChunks(PlanetLayout& layout, const engine::IniDocument& save) {
  const std::string crystalString = save.ReadText("map", kCrystalStringKey + layout.coordenates);
  // Stopping at the shorter of the two lets an empty string leave the chunks as generated.
  for (std::size_t i = 0; i < std::min(crystalString.size(), layout.chunks.size()); ++i) {
    if (crystalString[i] == '0') layout.chunks[i].crystalAmmount = 0;
  }
}

void MarkUsedSites(std::vector<Site>& sites, const char* key, const PlaceKey& planet,
                   const engine::IniDocument& save) {
  for (int index = 0; Site & site : sites)
    site.used = save.ReadNumber("map", key + SiteKey(planet, index++)) != 0;
}

}  // namespace

// The form that MarkMinedChunks reads back: it tells whether a chunk is left, not how much of it.
std::string PlanetLayout::CrystalString() const {
  std::string digits;
  for (const CrystalChunk& chunk : chunks) digits += chunk.crystalAmmount > 0 ? '1' : '0';
  return digits;
}

PlaceKey SquareKey(const PlaceKey& planet, Square square) {
  return planet + std::to_string(square.x) + ',' + std::to_string(square.y);
}

PlaceKey SiteKey(const PlaceKey& planet, int index) { return planet + ',' + std::to_string(index); }

PlanetLayout GeneratePlanet(const PlanetIdentity& planet, Random& random) {
  PlanetLayout layout{planet, FillPlanet(planet, random)};
  SetSceneryOdds(layout);
  layout.randomMob = SetRandomMobs(planet.type, planet.size, random);
  // Uses the original deposit, not what remains, so that mining never moves a chunk or changes its
  // index.
  layout.chunks = DrawChunks(layout.baseCrystalDeposit, planet.size, random);
  if (layout.signal == SignalState::Ok) layout.signalSquare = DrawSiteSquare(planet.size, random);
  layout.pods = DrawSites(layout.distressSignal, planet.size, random);
  layout.chests = DrawSites(layout.chestSignal, planet.size, random);

  // The station's field must come first, because ApplySavedChanges erases the first field when the
  // station has fallen.
  if (layout.signalSquare) layout.mineFields.push_back({*layout.signalSquare});
  for (const Site& chest : layout.chests) layout.mineFields.push_back({chest.square});
  return layout;
}

void ApplySavedChanges(PlanetLayout& layout, const engine::IniDocument& save) {
  const PlaceKey& key = layout.coordenates;
  // Picks the PlanetFill overload. It has to run before the station check below, which relies on
  // the saved signal.
  ApplySavedChanges(layout, key, save);
  MarkMinedChunks(layout, save);
  MarkUsedSites(layout.pods, kPlanetDistressSignalKey, key, save);
  MarkUsedSites(layout.chests, kPlanetChestOpenKey, key, save);
  // A station that has fallen takes its mines with it.
  if (layout.signalSquare && layout.signal != SignalState::Ok) {
    // Clearing the square also keeps a second call from erasing a chest's field.
    layout.signalSquare.reset();
    layout.mineFields.erase(layout.mineFields.begin());
  }
  for (MineFieldSite& field : layout.mineFields) {
    field.mineString = save.ReadText("map", kPlanetMineFieldStateKey + SquareKey(key, field.square));
  }
}

PlanetLayout SurveyPlanet(const GameState& state, const engine::IniDocument& save, Random& random) {
  PlanetLayout layout = GeneratePlanet(PlanetIdentity::LandedOn(state), random);
  ApplySavedChanges(layout, save);
  AddLandingMeteorites(layout, state.PlanetMeteorites);
  return layout;
}

}  // namespace kelvoran
