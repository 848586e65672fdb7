#pragma once

#include "actors/pickups/crystal_concentration.h"

namespace kelvoran {

// A deposit as large and as tough as the crystal in it.
obj_CrystalConcentration& CreateCrystal(Vec2 at, double amount);

}  // namespace kelvoran
