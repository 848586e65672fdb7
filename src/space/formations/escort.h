#pragma once

#include <vector>

#include "actors/bases/hunting_party.h"
#include "space/ships/enemy_ship.h"

namespace kelvoran {

class obj_Player;

// A rescued Chronian's little fighter. It keeps up with the ship that it guards and shares the player's
// abilities.
class obj_ChronianShip : public obj_EnemyShipParent {
 public:
  obj_ChronianShip(const obj_AliveParent& guarded, const Skills& skills);

 private:
  void OnKilled() override;
};

// The unseen leader of the player's escort, one ship for each Chronian on board and ten at most. They warp in
// behind the ship in combat mode, turn on whatever threatens it, and warp out when the mode ends.
class obj_ChronianFormation : public HuntingParty {
 public:
  explicit obj_ChronianFormation(obj_Player& ship);

  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;

  // Frames before a lost ship is replaced.
  double warpCooldownMax = 0;

 private:
  struct Post {
    double shipDist = 0;
    double shipDir = 0;
    // Its ship has been called.
    bool out = false;
    double warpCooldown = 0;
    Handle<obj_ChronianShip> ship;
  };

  void Man(Post& post, const obj_Player& guarded);
  static void Dismiss(Post& post);

  Handle<obj_Player> player;
  std::vector<Post> posts;
};

}  // namespace kelvoran
