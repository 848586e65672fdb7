#pragma once

#include <optional>
#include <vector>

#include "core/rooms.h"
#include "core/vocabulary.h"
#include "worldgen/galaxy.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {

// Where the sun stands, in the level and on the map.
inline constexpr Vec2 kSectorCentre{rm_Space.width / 2.0, rm_Space.height / 2.0};
inline constexpr double kSunScale = 2;
// The radius within which a system's planets circle.
inline constexpr double kSystemLimit = 10000 * kSunScale;
inline constexpr double kSatelliteOrbit = 1.2 * kSystemLimit;
inline constexpr double kSatelliteSpeed = 200 / kSecond;

// A field of asteroids or mines round a body. Every body has both, most of them at density 0.
struct Ring {
  double radius = 0;
  double innerRadius = 0;

  constexpr double RadiusMedian() const { return (radius + innerRadius) / 2; }
};

struct WormholeDescription {
  Vec2 position;
  // Linked to the droid.
  bool inverted = false;
};

// What every celestial body draws first.
struct BodyRoll {
  double scale = 1;
  double imageAngle = 0;
  // Along its orbit, counterclockwise if above 0.
  double speed = 0;
  // Its spin, in degrees a frame.
  double rotation = 0;
};

// Where a body is at one moment of the game clock, and how it goes on from there.
struct Placement {
  Vec2 position;
  double speed = 0;
  double timeToEclipse = 0;
  bool eclipse = false;
};

struct SunDescription : BodyRoll {
  // An eclipse passes, instead of lasting.
  bool noEclipse = true;
  // On the game clock.
  double eclipseMoment = 0;
  // At that moment everything stands in a line, on the side of the sun opposite this direction.
  double angleWhenEclipse = 0;
  Placement placed;
};

// A planet or a moon. Moons have no rings and no moons.
struct PlanetDescription : BodyRoll {
  int planetIndex = 0;
  std::optional<int> moonIndex;
  // Its orbit's radius.
  double dist = 0;
  PlanetIdentity identity;
  PlanetFill fill;
  Ring asteroidRing;
  Ring mineRing;
  std::vector<PlanetDescription> moons;
  Placement placed;
};

struct SystemRoll {
  SignalState satelliteState = SignalState::None;
  ConvoyState convoyState = ConvoyState::None;
  double mineDensity = 0;
  double asteroidDensity = 0;
};

// One sector and the one solar system in it.
struct SectorDescription : SystemRoll {
  Sector sector;
  double seed = 0;
  // The system's key.
  PlaceKey coordenates;
  std::optional<WormholeDescription> wormhole;
  // The Unfading sits on this sun.
  bool unfading = false;
  SunDescription sun;
  Ring asteroidRing;
  Ring mineRing;
  // From the sun outward.
  std::vector<PlanetDescription> planets;
  // Of use only while `satelliteState` is Ok.
  Placement satellite;
};

// The key under which a linked wormhole is saved.
std::string WormholeKey(Sector sector);

// The sector as it was before anyone came. Nothing is placed yet.
SectorDescription GenerateSector(const Galaxy& galaxy, Sector sector, Random& random);
// The planets then count only the pods and chests that are left.
void ApplySavedChanges(SectorDescription& description, const engine::IniDocument& save);
// Fills in every Placement for a value of the game clock.
void PlaceSector(SectorDescription& description, double Time);

// All three, for a running game at its present moment.
SectorDescription SurveySector(const GameState& state, Sector sector, const engine::IniDocument& save,
                               Random& random);

}  // namespace kelvoran
