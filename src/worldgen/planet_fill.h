#pragma once

#include "core/game_state.h"
#include "core/places.h"
#include "engine/random.h"
#include "engine/storage/ini_document.h"

namespace kelvoran {

// What makes one planet or moon the one it is. Space knows it from the sector, the surface from the landing.
struct PlanetIdentity {
  double seed = 0;
  // Squares from the centre to an edge.
  int size = 3;
  Biome type = Biome::Jungle;
  PlaceKey coordenates;
  // Of its system.
  SignalState satelliteState = SignalState::None;
  double assaultTier = 0;

  // The planet that the ship stands on.
  static PlanetIdentity LandedOn(const GameState& state);
};

// What a planet holds, in flags, counts and densities: as much as can be told from orbit.
struct PlanetFill {
  double danger = 1;
  bool meteorites = false;
  bool green = false;
  bool rocky = false;
  // Of its ring of small asteroids, which is also what falls on it.
  double asteroidDensity = 0;
  // Of its ring of mines.
  double mineDensity = 0;
  // Units of crystal: left, and to begin with.
  double crystalDeposit = 0;
  int baseCrystalDeposit = 0;
  int distressSignal = 0;
  int chestSignal = 0;
  SignalState signal = SignalState::None;
};

// Leaves the generator after its last draw, where the planet's layout goes on.
PlanetFill FillPlanet(const PlanetIdentity& planet, engine::Random& random);

// Lays over a fill the crystal that was mined and what became of the station.
void ApplySavedChanges(PlanetFill& fill, const PlaceKey& coordenates, const engine::IniDocument& save);
// For the view from space, which counts only the pods and chests that are left.
void SubtractUsedSites(PlanetFill& fill, const PlaceKey& coordenates, const engine::IniDocument& save);
// For the surface alone: the asteroid field that the planet was found in rains down on it too.
void AddLandingMeteorites(PlanetFill& fill, double PlanetMeteorites);

// A hacked station gives away its planet's chests and mines; so does a hacked satellite, unless a station
// still jams.
constexpr bool SecretsRevealed(SignalState signal, SignalState satelliteState) {
  return signal == SignalState::Hacked ||
         (satelliteState == SignalState::Hacked && signal != SignalState::Ok);
}

}  // namespace kelvoran
