#pragma once

#include "core/vocabulary.h"

// How far a new enemy is raised. The raising itself is obj_AliveParent::IncreaseTier.
namespace kelvoran {

// What every enemy's strengths are multiplied by in the Training mode.
inline constexpr double kTrainingFactor = 0.2;

// 1, 2 or 3, each half as likely as the one before.
int TierRandom();
// An extra chance of a raise, which grows with the game clock.
double RodiderozTierProv();

}  // namespace kelvoran
