#pragma once

#include "actors/ai/army_calls.h"

namespace kelvoran {

// Lets the actors reach the fleets of space and the army on a planet.
class Armies final : public ArmyCalls {
 public:
  bool HasSatellite() override;
  std::vector<Pursuer*> SpaceArmies() override;
  std::vector<Pursuer*> RodiderozFleets() override;
  void CreateSpaceArmy(Vec2 at) override;

  bool HasArmyOnPlanet() override;
  void CreateArmyOnPlanet(bool alreadyThere) override;
};

}  // namespace kelvoran
