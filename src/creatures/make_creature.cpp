/*
 * Builds a creature from its kind, either loose with its stats or placed in the present room. The
 * constructors fill in the stats, while OnCreate does what belongs to a life in the room, so only
 * CreateCreature calls it.
 */
#include "creatures/make_creature.h"

#include "core/game.h"
#include "creatures/army/mec_soldiers.h"
#include "creatures/army/troopers.h"
#include "creatures/rig/rodideroz.h"
#include "creatures/rig/shork_boss.h"
#include "creatures/species/articulated.h"
#include "creatures/species/solargon_planet.h"

namespace kelvoran {

std::unique_ptr<obj_PlanetEnemy> MakeCreature(CreatureKind kind) {
  switch (kind) {
    case CreatureKind::Frock:
      return std::make_unique<obj_Frock>();
    case CreatureKind::Bluerry:
      return std::make_unique<obj_Bluerry>();
    case CreatureKind::Scheegle:
      return std::make_unique<obj_Scheegle>();
    case CreatureKind::Voldo:
      return std::make_unique<obj_Voldo>();
    case CreatureKind::SolargonPlanet:
      return std::make_unique<obj_SolargonPlanet>();
    case CreatureKind::Rodideroz:
      return std::make_unique<obj_Rodideroz>();
    case CreatureKind::ShorkBoss:
      return std::make_unique<obj_ShorkBoss>();
    case CreatureKind::Soldier:
      return std::make_unique<obj_Soldier>();
    case CreatureKind::PlanetSupportRobot:
      return std::make_unique<obj_PlanetSupportRobot>();
    case CreatureKind::EliteSoldier:
      return std::make_unique<obj_EliteSoldier>();
    case CreatureKind::GiantRobot:
      return std::make_unique<obj_GiantRobot>();
    // A kind without a case of its own becomes an Animal, as the Clopant does that hatches from an
    // egg. A kind that gets its own class needs a case above, or it ends up here.
    default:
      return std::make_unique<Animal>(kind);
  }
}

obj_PlanetEnemy& CreateCreature(CreatureKind kind, Vec2 at) {
  obj_PlanetEnemy& creature = TheWorld().Adopt(MakeCreature(kind), at);
  // It follows Adopt so that the creature already has its place when its life starts.
  creature.OnCreate();
  return creature;
}

}  // namespace kelvoran
