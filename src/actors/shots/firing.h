#pragma once

#include "core/vocabulary.h"

// How an attack slot becomes something that flies. The shooter decides when, and where its muzzle is.
namespace kelvoran {

class obj_AliveParent;

// A bullet, five pellets or a beam, with the flash, the report and the casing. A beam that is already lit is
// widened instead.
void CreateProyectile(obj_AliveParent& shooter, Vec2 muzzle, int z);

// Throws at the place where the thrower's objective stands, or else as far ahead as the slot reaches.
void CreateGranade(obj_AliveParent& thrower, Vec2 from, int z);

}  // namespace kelvoran
