/*
 * Creates creatures by kind, and a landing Solargon by its own type, since StartLanding must be
 * called on it before it is returned as a Creep.
 */
#include "app/bestiary.h"

#include "core/game.h"
#include "creatures/make_creature.h"
#include "creatures/species/solargon_planet.h"

namespace kelvoran {

Creep& Bestiary::Create(CreatureKind kind, Vec2 at) { return CreateCreature(kind, at); }

Creep& Bestiary::CreateLandingSolargon(Vec2 at, Vec2 landingPoint) {
  auto& solargon = TheWorld().Create<obj_SolargonPlanet>(at);
  solargon.StartLanding(landingPoint);
  return solargon;
}

}  // namespace kelvoran
