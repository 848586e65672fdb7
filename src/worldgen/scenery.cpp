/*
 * Gives each biome its ground tile and rolls the look of single rocks and bushes. RollRock and
 * RollBush differ just in the picture list and least width that they hand to Roll, which makes the
 * draws. The generator is the caller's and is not seeded here, so a look depends on everything
 * drawn before it.
 */
#include "worldgen/scenery.h"

#include <array>
#include <span>

#include "assets/sprites.h"

namespace kelvoran {
namespace {

using engine::Sprite;

// Saved seeds pick from these lists by position. A picture named twice is twice as likely.
constexpr std::array kDesertRocks{spr_DessertRock, spr_DessertRock2, spr_DessertRock3, spr_DessertRock4,
                                  spr_DessertRock5};
constexpr std::array kIceRocks{spr_IceRock, spr_IceRock2};
constexpr std::array kJungleRocks{spr_Rock, spr_Rock2};
constexpr std::array kVolcanicRocks{spr_VolcanoRock, spr_VolcanoRock2, spr_VolcanoRock3, spr_VolcanoRock4,
                                    spr_VolcanoRock5};

// With six entries, spr_Brush4 has two chances in six and each of the others one.
constexpr std::array kDesertBushes{spr_Brush4, spr_Brush, spr_Brush4, spr_Brush6, spr_Brush9, spr_Brush10};
constexpr std::array kIceBushes{spr_Brush3, spr_Brush2, spr_Brush8, spr_TreeTop};
constexpr std::array kJungleBushes{spr_Brush2, spr_Brush3, spr_Brush4, spr_Brush,  spr_Brush5,
                                   spr_Brush6, spr_Brush7, spr_Brush8, spr_Brush9, spr_Brush10};
constexpr std::array kVolcanicBushes{spr_Brush2, spr_Brush3, spr_Brush4, spr_Brush6, spr_Brush7};

constexpr double kLeastRockWidth = 100;
constexpr double kLeastBushWidth = 125;
// Rocks come out 100 to 200 wide and bushes 125 to 225.
constexpr double kWidthSpread = 100;

// The spans own nothing; they point into the constant lists above, which last as long as the
// program.
struct Pictures {
  std::span<const Sprite> rocks;
  std::span<const Sprite> bushes;
};

Pictures PicturesOf(Biome biome) {
  switch (biome) {
    case Biome::Ice:
      return {kIceRocks, kIceBushes};
    case Biome::Jungle:
      return {kJungleRocks, kJungleBushes};
    case Biome::Volcanic:
      return {kVolcanicRocks, kVolcanicBushes};
    // Desert takes the default here, but in GroundOf it is Jungle that does, so a new biome needs
    // a case in both to get a matching ground and scenery.
    default:
      return {kDesertRocks, kDesertBushes};
  }
}

SceneryLook Roll(std::span<const Sprite> pictures, double leastWidth, engine::Random& random) {
  SceneryLook look;
  // Separate statements fix the order of the draws. As arguments of one call they could be
  // evaluated in any order.
  look.sprite = random.PickFrom(pictures);
  look.width = leastWidth + random.Real(kWidthSpread);
  look.angle = random.Real(360);
  return look;
}

}  // namespace

engine::Sprite GroundOf(Biome biome) {
  switch (biome) {
    case Biome::Ice:
      return spr_GroundIce;
    case Biome::Desert:
      return spr_GroundDesert;
    case Biome::Volcanic:
      return spr_GroundVolcanic;
    default:
      return spr_GroundJungle;
  }
}

SceneryLook RollRock(Biome biome, engine::Random& random) {
  return Roll(PicturesOf(biome).rocks, kLeastRockWidth, random);
}

SceneryLook RollBush(Biome biome, engine::Random& random) {
  return Roll(PicturesOf(biome).bushes, kLeastBushWidth, random);
}

}  // namespace kelvoran
