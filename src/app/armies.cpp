/*
 * Answers questions about satellites, fleets and armies from the objects now in TheWorld, and
 * creates new ones there. It keeps no state between calls.
 */
#include "app/armies.h"

#include "core/game.h"
#include "creatures/army/army_on_planet.h"
#include "space/bodies/satellite.h"
#include "space/formations/fleets.h"

namespace kelvoran {
namespace {

// The list is a snapshot under the common Pursuer type: fleets created later are not in it, and it
// is empty when there are none.
template <class Fleet>
std::vector<Pursuer*> FleetsInPlay() {
  std::vector<Pursuer*> fleets;
  for (Fleet& fleet : TheWorld().All<Fleet>()) fleets.push_back(&fleet);
  return fleets;
}

}  // namespace

bool Armies::HasSatellite() { return TheWorld().Any<obj_Satellite>(); }

std::vector<Pursuer*> Armies::SpaceArmies() { return FleetsInPlay<obj_SpaceArmy>(); }

std::vector<Pursuer*> Armies::RodiderozFleets() { return FleetsInPlay<obj_SpaceRodideroz>(); }

void Armies::CreateSpaceArmy(Vec2 at) { TheWorld().Create<obj_SpaceArmy>(at); }

bool Armies::HasArmyOnPlanet() { return TheWorld().Any<obj_ArmyOnPlanet>(); }

void Armies::CreateArmyOnPlanet(bool alreadyThere) { TheWorld().Create<obj_ArmyOnPlanet>({}, alreadyThere); }

}  // namespace kelvoran
