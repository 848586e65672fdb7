#include "app/bestiary.h"

#include "actors/ai/creep.h"
#include "core/game.h"

namespace kelvoran {

Creep& Bestiary::Create(CreatureKind /*kind*/, Vec2 at) { return TheWorld().Create<Creep>(at); }

Creep& Bestiary::CreateLandingSolargon(Vec2 at, Vec2 /*landingPoint*/) {
  return Create(CreatureKind::SolargonPlanet, at);
}

}  // namespace kelvoran
