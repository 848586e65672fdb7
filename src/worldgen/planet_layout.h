#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rooms.h"
#include "engine/geometry.h"
#include "worldgen/creature_kind.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {

inline constexpr double kSquareSide = 1500;
// The centre of the landing square, in the level and on the map.
inline constexpr engine::Vec2 kPlanetCentre{rm_Planet.width / 2.0, rm_Planet.height / 2.0};

// One square of a planet's torus, from -size to size either way. The ship lands on 0,0, which holds no site.
struct Square {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Square&) const = default;
  // Where it lies until the world first wraps.
  constexpr engine::Vec2 Centre() const {
    return kPlanetCentre + engine::Vec2{x * kSquareSide, y * kSquareSide};
  }
};

// A share of the planet's crystal deposit.
struct CrystalChunk {
  // 0 once it is mined out.
  int crystalAmmount = 0;
  Square square;
  // From the square's centre.
  engine::Vec2 offset;

  constexpr engine::Vec2 Position() const { return square.Centre() + offset; }
};

// An escape pod or a chest.
struct Site {
  Square square;
  // The signal has ended, or the chest is open.
  bool used = false;
};

inline constexpr std::string_view kMineFieldDestroyed = "destroyed";

struct MineFieldSite {
  Square square;
  // Empty while whole, then one digit a mine, and kMineFieldDestroyed at last.
  std::string mineString;
};

// Where everything on a planet is. The lists keep what is used up, so that an index always means the same.
struct PlanetLayout : PlanetIdentity, PlanetFill {
  std::vector<CreatureKind> randomMob;
  // The chances out of ten that one try at scenery gives a rock, and a bush.
  double rockProv = 0;
  double plantProv = 0;

  std::vector<CrystalChunk> chunks;
  // Empty unless the station stands.
  std::optional<Square> signalSquare;
  std::vector<Site> pods;
  std::vector<Site> chests;
  // Round the station while it stands, and round each chest.
  std::vector<MineFieldSite> mineFields;

  // Half the way round the planet.
  constexpr double Limit() const { return kSquareSide * size + kSquareSide / 2; }
  // One digit a chunk, as it is saved.
  std::string CrystalString() const;
};

// The name under which a square's changes are saved.
PlaceKey SquareKey(const PlaceKey& planet, Square square);
// The same for a pod or a chest, by its index.
PlaceKey SiteKey(const PlaceKey& planet, int index);

// The planet as it was before anyone landed.
PlanetLayout GeneratePlanet(const PlanetIdentity& planet, engine::Random& random);
void ApplySavedChanges(PlanetLayout& layout, const engine::IniDocument& save);

// Both of those for the planet that the ship stands on, with the meteorites that the landing found.
PlanetLayout SurveyPlanet(const GameState& state, const engine::IniDocument& save, engine::Random& random);

}  // namespace kelvoran
