#pragma once

#include <vector>

#include "actors/bases/hunting_party.h"
#include "actors/pickups/chests.h"
#include "space/ships/ship_kinds.h"

namespace kelvoran {

// One ship's place in a formation.
struct Berth {
  enum class State {
    // Its ship appears in place once the player is near.
    Vacant,
    // Its ship warps in once the wait is over and the player is near.
    Awaited,
    // Its ship has come, or is not coming.
    Taken,
  };

  void Await() {
    shipState = State::Awaited;
    wait = shipWarpTime;
  }

  ShipKind shipType = ShipKind::Shark;
  // From the leader, and from the leader's heading.
  double shipDist = 0;
  double shipDir = 0;
  // Frames before a lost ship is replaced, in a formation that reinforces.
  int shipWarpTime = 1080;
  bool shipChest = false;

  State shipState = State::Vacant;
  int wait = 0;
  Handle<obj_EnemyShipParent> ship;
};

// The unseen leader of a group of ships, which chases whatever one of them has found. Its ships exist only
// while the player is near, so a far formation costs one object. On its own it is a passing squadron, which
// ends when it is left behind or has lost every ship.
class obj_ShipFormation : public HuntingParty, public ChestGuard {
 public:
  obj_ShipFormation();

  void OnCreate() override;
  void OnStep() override;
  // The ships in view fly on without it.
  void OnRemove() override;
  void OnChestOpened() override { Remove(); }

  void Head(double heading) { direction = baseDirection = heading; }
  int totalShips() const { return static_cast<int>(berths.size()); }

  std::vector<Berth> berths;
  // Given to each of its ships.
  Faction faction = kEmpireFaction;
  // Likewise. Above 1 it raises a ship by that many tiers; below, it is a factor on its strengths. Training
  // starts every formation at its factor.
  double tierIncrease = 0;
  // How far it spreads.
  double radius = 400;
  // The heading that it steers for while it has no objective.
  double baseDirection = 0;

 protected:
  void RemoveShipsOutOfView();
  void WarpShipsOut();

  bool destroyIfFar = true;
  // Lost ships are replaced by warp.
  bool reinforce = false;
  // Its ships are about.
  bool shipsCreated = false;
  // Its largest turn a frame.
  double baseRotation = 0;

 private:
  void CheckObjective();
  void Steer();
  double CruisingHeading() const;
  bool IsWipedOut() const;
  void FillBerths();
  void Launch(Berth& berth, bool byWarp);
  void StowShips();
};

}  // namespace kelvoran
