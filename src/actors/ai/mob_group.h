#pragma once

#include <optional>
#include <vector>

#include "core/factions.h"
#include "core/game_object.h"

namespace kelvoran {

class obj_AliveParent;

// The record of a pack of creatures or of a site on a planet. The level moves it with the world, and removes
// it with its square.
class obj_MobGroupParent : public GameObject {
 public:
  void OnCreate() override;
  // A group without members ends. Sites and packs that fill themselves replace this.
  void OnStep() override;

  int aliveMobs() const { return static_cast<int>(mob.size()); }

  // Where it was made.
  double iniX = 0;
  double iniY = 0;
  double radius = 500;
  // The level's working radius.
  double limit = 0;
  double squareSeed = 0;
  // Which of the planet's sites of its kind it is.
  std::optional<int> index;
  double danger = 0;
  // It has had its first step.
  bool set = false;
  bool eraseGroup = false;

  Faction faction = kPlayerFaction;
  std::vector<Handle<obj_AliveParent>> mob;
  // Of all its members together.
  double Power = 0;
};

}  // namespace kelvoran
