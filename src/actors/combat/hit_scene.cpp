/*
 * Bundles the shared dice, by reference, with the stage's player handle.
 */
#include "actors/combat/damage.h"
#include "core/game.h"

namespace kelvoran {

HitScene TheHitScene() { return {TheRandom(), TheStage().MainPlayer}; }

}  // namespace kelvoran
