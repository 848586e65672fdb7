#pragma once

#include "planet/level/creature_factory.h"

namespace kelvoran {

// Supplies a planet's level with its creatures and troops.
class Bestiary final : public CreatureFactory {
 public:
  Creep& Create(CreatureKind kind, Vec2 at) override;
  Creep& CreateLandingSolargon(Vec2 at, Vec2 landingPoint) override;
};

}  // namespace kelvoran
