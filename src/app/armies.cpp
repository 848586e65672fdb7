#include "app/armies.h"

namespace kelvoran {

bool Armies::HasSatellite() { return false; }

std::vector<Pursuer*> Armies::SpaceArmies() { return {}; }

std::vector<Pursuer*> Armies::RodiderozFleets() { return {}; }

void Armies::CreateSpaceArmy(Vec2 /*at*/) {}

bool Armies::HasArmyOnPlanet() { return false; }

void Armies::CreateArmyOnPlanet(bool /*alreadyThere*/) {}

}  // namespace kelvoran
