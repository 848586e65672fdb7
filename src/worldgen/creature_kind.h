#pragma once

#include <vector>

#include "core/places.h"
#include "engine/random.h"

namespace kelvoran {

// Whatever can be made on a planet by its kind alone.
enum class CreatureKind {
  Aquark = 31,
  Boxaur,
  Clopant,
  ClopAntSpit,
  ClopAntGoo,
  ClopantEgg,
  Chronian,
  Crabma,
  Dumart,
  Frock,
  Gorilax,
  Icety,
  Bluerry,
  Monskito,
  Rockster,
  Scheegle,
  ShorkBoss,
  Shork,
  Soldier,
  EliteSoldier,
  Treeman,
  Turbox,
  Voldo,
  Rodideroz,
  SolargonPlanet,
  PlanetEnemy,
  PlanetSupportRobot,
  GiantRobot,
};

// The species that live on a planet: the larger it is, the more and the fiercer. It continues the planet's
// sequence, and so does not seed the generator.
std::vector<CreatureKind> SetRandomMobs(Biome biome, int size, engine::Random& random);

}  // namespace kelvoran
