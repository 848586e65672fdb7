/*
 * Creates a crystal deposit and derives its mass, hp and size from the amount of crystal.
 */
#include "planet/sites/crystal_deposit.h"

#include "actors/combat/tiers.h"
#include "core/game.h"

namespace kelvoran {

obj_CrystalConcentration& CreateCrystal(Vec2 at, double amount) {
  constexpr double kAmountAtFullScale = 1250;
  const double toughness = TheState().GameMode == PlayMode::Training ? kTrainingFactor : 1;

  auto& deposit = TheWorld().Create<obj_CrystalConcentration>(at);
  deposit.amount = amount;
  // An amount of 1250 gives 625 hp at scale 1, before any training factor.
  deposit.mass = deposit.hp = deposit.maxHp = toughness * amount / 2;
  deposit.scale = amount / kAmountAtFullScale;
  deposit.SetScale(deposit.scale);
  // Read after SetScale, so it is the scaled width.
  deposit.baseSpriteWidth = deposit.Width();
  return deposit;
}

}  // namespace kelvoran
