#pragma once

#include "actors/bases/alive_parent.h"

// The small bases of the player's side.
namespace kelvoran {

// One who fights beside the player, with green flashes.
class obj_FriendParent : public obj_AliveParent {
 public:
  obj_FriendParent();

  bool selected = false;
};

// A companion that keeps near its owner and fetches for it.
class obj_MinionParent : public obj_AliveParent {
 public:
  enum class Habitat { Air, Ground };

  obj_MinionParent();

  Habitat mType = Habitat::Air;
  Handle<obj_AliveParent> owner;
  bool followOwner = true;
  bool inRange = false;
  double distToDrop = 0;
};

// What the player's enemies chase while the Decoy ability lasts. It has no picture of its own: its owner
// draws itself a second time where the decoy stands.
class obj_DecoyObject : public obj_AliveParent {
 public:
  explicit obj_DecoyObject(obj_AliveParent& original);

  // Moves as far as the owner has since the last call, the opposite way.
  void MirrorOwner();
  void Shift(Vec2 offset) override {
    obj_AliveParent::Shift(offset);
    ownerX += offset.x;
    ownerY += offset.y;
  }

  Handle<obj_AliveParent> owner;
  // Where the owner stood at the last call.
  double ownerX = 0;
  double ownerY = 0;
};

}  // namespace kelvoran
