#pragma once

#include "core/vocabulary.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

class Creep;

// Makes the creatures and troops that a planet's level sends out. Where they stand, their tiers, hunger and
// hauntings are the level's affair.
class CreatureFactory {
 public:
  virtual ~CreatureFactory() = default;

  // Any species, the Rodideroz, the Solargon on its feet, or one of the Empire's troops.
  virtual Creep& Create(CreatureKind kind, Vec2 at) = 0;
  // A Solargon that is still in the air. It comes down on its prey, or failing that on `landingPoint`.
  virtual Creep& CreateLandingSolargon(Vec2 at, Vec2 landingPoint) = 0;
};

}  // namespace kelvoran
