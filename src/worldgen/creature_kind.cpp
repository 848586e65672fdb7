/*
 * Chooses a planet's species from its biome's tiers: two up to size 4, three up to size 7, and all
 * five above that.
 */
#include "worldgen/creature_kind.h"

#include <array>

namespace kelvoran {
namespace {

constexpr int kSmallPlanet = 4;
constexpr int kMediumPlanet = 7;

struct MobTiers {
  std::array<CreatureKind, 2> weak;
  std::array<CreatureKind, 2> strong;
  CreatureKind apex;
};

constexpr MobTiers TiersOf(Biome biome) {
  using enum CreatureKind;
  switch (biome) {
    case Biome::Ice:
      return {{Frock, Bluerry}, {Shork, Aquark}, Icety};
    case Biome::Jungle:
      return {{Monskito, Clopant}, {Gorilax, Turbox}, Treeman};
    case Biome::Volcanic:
      return {{Monskito, Frock}, {Crabma, Voldo}, Rockster};
    default:
      // Desert lands here, with any other biome not named above.
      return {{Clopant, Bluerry}, {Boxaur, Scheegle}, Dumart};
  }
}

}  // namespace

std::vector<CreatureKind> SetRandomMobs(Biome biome, int size, engine::Random& random) {
  const MobTiers mobTier = TiersOf(biome);
  if (size <= kSmallPlanet) {
    // The weak kind takes the first draw and the strong one the second; swapping them would change
    // the species that a seed gives.
    const CreatureKind weak = random.PickFrom(mobTier.weak);
    return {weak, random.PickFrom(mobTier.strong)};
  }
  if (size <= kMediumPlanet) return {mobTier.weak[0], mobTier.weak[1], random.PickFrom(mobTier.strong)};
  return {mobTier.weak[0], mobTier.weak[1], mobTier.strong[0], mobTier.strong[1], mobTier.apex};
}

}  // namespace kelvoran
