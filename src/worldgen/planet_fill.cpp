/*
 * Decides from a planet's seed what it holds, then adjusts that to the save and the landing. One
 * Odds value passes through the climate, deposit, site and mine draws in turn, and what an earlier
 * step finds raises the chances of a later one. Both the order of the steps and the number of
 * draws in each therefore shape every result that follows.
 */
#include "worldgen/planet_fill.h"

#include <algorithm>

#include "core/change_lists.h"
#include "core/saves/fields.h"
#include "core/vocabulary.h"
#include "worldgen/galaxy.h"

namespace kelvoran {
namespace {

constexpr double kMeteoriteChance = 0.2;
constexpr double kClimateChance = 0.1;

// Chances out of ten. The Empire guards what is worth guarding, so each find raises the last two.
struct Odds {
  double crystal = 0;
  double distress = 0;
  double chest = 0;
  double signal = 0;
  double mine = 0;
};

// Size 4 gives a wealth of 4, so crystal and distress have 4 chances in ten and chests 2. Past a
// hundred sectors the assault tier is negative, and finds must first make up for that before a
// station or mines can appear.
Odds OddsOf(const PlanetIdentity& planet) {
  const double wealth = 2 + planet.size / 2.0;
  const double empire = 2 * planet.assaultTier;
  return {
      .crystal = wealth, .distress = wealth, .chest = Round(wealth / 2), .signal = empire, .mine = empire};
}

bool Beats(double odds, Random& random) { return random.Real(10) <= odds; }

void DrawClimate(PlanetFill& fill, Odds& odds, Random& random) {
  fill.meteorites = random.Real(1) <= kMeteoriteChance;
  if (fill.meteorites) fill.asteroidDensity = 0.5 + random.Real(1);
  // Meteorites swap the two chances: 0.1 green and 0.2 rocky with them, 0.2 and 0.1 without.
  fill.green = random.Real(1) <= kClimateChance * (fill.meteorites ? 1 : 2);
  fill.rocky = random.Real(1) <= kClimateChance * (fill.meteorites ? 2 : 1);
  // Has to happen before DrawDeposit, which tests these odds.
  if (fill.rocky) odds.crystal *= 1.5;
}

// Each unit of crystal is less likely than the one before.
void DrawDeposit(PlanetFill& fill, Odds& odds, int size, Random& random) {
  if (!Beats(odds.crystal, random)) return;
  const int most = 2 * size;
  // At size 4 the second unit has 7 chances in 8 and the third 6 in 8. The eighth is the last, as
  // no draw falls below 0.
  while (random.Real(most) < most - fill.baseCrystalDeposit) {
    ++fill.baseCrystalDeposit;
    odds.signal += 0.5;
  }
  fill.crystalDeposit = fill.baseCrystalDeposit;
  odds.mine += fill.crystalDeposit / 2;
  // This comes on top of the 0.5 a unit from the loop: four units add 6 to the station's odds and
  // 2 to those of mines.
  odds.signal += fill.crystalDeposit;
}

void DrawSites(PlanetFill& fill, Odds& odds, Random& random) {
  if (Beats(odds.distress, random)) fill.distressSignal = std::max(1, RoundToInt(random.Real(odds.distress)));
  if (Beats(odds.chest, random)) {
    fill.chestSignal = std::max(1, RoundToInt(random.Real(odds.chest) / 2));
    odds.signal += fill.chestSignal;
    odds.mine += fill.chestSignal / 2.0;
  }
  // Tested last, once crystal and chests have raised the odds.
  if (Beats(odds.signal, random)) fill.signal = SignalState::Ok;
}

void DrawMines(PlanetFill& fill, Odds& odds, SignalState satelliteState, Random& random) {
  if (satelliteState != SignalState::None) odds.mine += 2;
  if (Beats(odds.mine, random)) fill.mineDensity = 0.5 + random.Real(1);
  // Cleared after the draws, not skipped, so that meteorites do not shift the layout that
  // continues this sequence.
  if (fill.meteorites) fill.mineDensity = 0;
}

}  // namespace

PlanetIdentity PlanetIdentity::LandedOn(const GameState& state) {
  return {.seed = state.ShipPlanetSeed,
          // Sites lie off the landing square's row and column, so there has to be another.
          .size = std::max(1, state.PlanetSize),
          .type = state.Planet == Biome::None ? Biome::Jungle : state.Planet,
          .coordenates = state.PlanetCoordenates,
          .satelliteState = state.PlanetSatelliteState,
          .assaultTier = AssaultTier(state.GameMode, state.CurrentSector())};
}

PlanetFill FillPlanet(const PlanetIdentity& planet, Random& random) {
  random.Seed(planet.seed);
  PlanetFill fill;
  Odds odds = OddsOf(planet);
  DrawClimate(fill, odds, random);
  DrawDeposit(fill, odds, planet.size, random);
  DrawSites(fill, odds, random);
  DrawMines(fill, odds, planet.satelliteState, random);
  return fill;
}

void ApplySavedChanges(PlanetFill& fill, const PlaceKey& coordenates, const engine::IniDocument& save) {
  fill.crystalDeposit = ReadPlaceFigure(save, kCrystalDepositKey + coordenates, fill.crystalDeposit);
  // Less than one whole unit counts as mined out.
  if (fill.crystalDeposit < 1) fill.crystalDeposit = 0;
  fill.signal =
      SignalStateFromText(save.ReadText("map", kPlanetSignalKey + coordenates, ToText(fill.signal)));
  fill.mineDensity = ReadPlaceFigure(save, "MineDensity" + coordenates, fill.mineDensity);
}

void SubtractUsedSites(PlanetFill& fill, const PlaceKey& coordenates, const engine::IniDocument& save) {
  const auto subtract = [&](int& count, const char* key) {
    // The clamp keeps the count between 0 and what was generated: 3 used out of 2 leaves 0, and a
    // negative figure takes nothing away.
    count -= std::clamp(save.ReadWhole("map", key + coordenates), 0, count);
  };
  subtract(fill.distressSignal, "PlanetDistressSignalTotal");
  subtract(fill.chestSignal, "PlanetChestOpenTotal");
}

void AddLandingMeteorites(PlanetFill& fill, double PlanetMeteorites) {
  if (PlanetMeteorites == 0) return;
  fill.meteorites = true;
  fill.asteroidDensity += PlanetMeteorites;
}

}  // namespace kelvoran
