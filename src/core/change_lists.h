#pragma once

#include <string>
#include <vector>

#include "core/places.h"
#include "engine/geometry.h"

namespace kelvoran {

// The keys of the changes in section "map" of the save text, each followed there by the key of its place.
inline constexpr char kSatelliteStateKey[] = "SatelliteState";
inline constexpr char kSectorHackedKey[] = "SectorHacked";
inline constexpr char kFieldDensityKey[] = "FieldDensity";
inline constexpr char kMineFieldDensityKey[] = "MineFieldDensity";
inline constexpr char kPlanetMineFieldStateKey[] = "PlanetMineFieldState";
inline constexpr char kPlanetSignalKey[] = "PlanetSignal";
inline constexpr char kPlanetDistressSignalKey[] = "PlanetDistressSignal";
inline constexpr char kCrystalDepositKey[] = "CrystalDeposit";
inline constexpr char kCrystalStringKey[] = "CrystalString";
inline constexpr char kSpaceSpawnKey[] = "SpaceSpawn";
inline constexpr char kPlanetSpawnKey[] = "PlanetSpawn";
inline constexpr char kPlanetChestOpenKey[] = "PlanetChestOpen";
inline constexpr char kConvoyStateKey[] = "ConvoyState";
inline constexpr char kConvoyXKey[] = "ConvoyX";
inline constexpr char kConvoyYKey[] = "ConvoyY";
inline constexpr char kConvoyTimeKey[] = "ConvoyTime";

template <class Value>
struct Change {
  PlaceKey coordenates;
  Value value;
};

struct CrystalDepositChange {
  double crystalDeposit = 0;
  // One digit a deposit: "1" stands, "0" is mined out.
  std::string crystalString;
};

struct ConvoyChange {
  ConvoyState state = ConvoyState::Visible;
  engine::Vec2 position;
  // When it stood there. 0 stores no position.
  double time = 0;
};

// Sites used up on one planet, which the planet's stored total grows by.
struct SiteTally {
  std::vector<PlaceKey> sites;
  PlaceKey planet;
  int total = 0;
};

// What has happened to the generated world since the last SaveGame, which writes the entries in order and
// empties the lists. They outlive rooms: a room's end appends to them after the save that led out of it.
struct ChangeLists {
  std::vector<Change<SignalState>> satellites;
  std::vector<PlaceKey> hackedSectors;
  std::vector<Change<double>> asteroidFields;
  std::vector<Change<double>> mineFields;
  // "destroyed", or one digit a mine.
  std::vector<Change<std::string>> planetMineFields;
  std::vector<Change<SignalState>> planetSignals;
  SiteTally rescuedPods;
  std::vector<Change<CrystalDepositChange>> crystalDeposits;
  std::vector<Change<double>> spaceSpawns;
  std::vector<Change<double>> planetSpawns;
  SiteTally openedChests;
  std::vector<Change<ConvoyChange>> convoys;

  // The save key of the wormhole just entered, or empty.
  std::string WormHoleSave;
};

}  // namespace kelvoran
