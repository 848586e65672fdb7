#pragma once

#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

// Brings the Empire's army to the point, making it if need be. It takes a satellite to pass the call on,
// unless it is forced. With `teleport` the army is there at once, heading for the player.
void CallArmy(Vec2 at, bool teleport = false, bool force = false);
// The same for the haunted fleet, which needs no satellite but comes only if it is already abroad.
void CallRodideroz(Vec2 at, bool teleport = false);
// From now on the army is on this planet. If it is `alreadyThere`, its soldiers do not have to beam in.
void SetArmyOnPlanet(bool alreadyThere = false);

// The part of a fleet that answers those calls.
class Pursuer {
 public:
  virtual ~Pursuer() = default;

  // Moves the fleet, and has all its ships appear in place, without a warp-in.
  virtual void AppearAt(Vec2 at, double heading) = 0;

  // It is hunting toward the point where its prey was last seen.
  bool checkLastSeen = false;
  double lastSeenX = 0;
  double lastSeenY = 0;
};

// The forces of the floors above, as the calls need them.
class ArmyCalls {
 public:
  virtual ~ArmyCalls() = default;

  virtual bool HasSatellite() = 0;
  // Those in play.
  virtual std::vector<Pursuer*> SpaceArmies() = 0;
  virtual std::vector<Pursuer*> RodiderozFleets() = 0;
  virtual void CreateSpaceArmy(Vec2 at) = 0;

  virtual bool HasArmyOnPlanet() = 0;
  virtual void CreateArmyOnPlanet(bool alreadyThere) = 0;
};

}  // namespace kelvoran
