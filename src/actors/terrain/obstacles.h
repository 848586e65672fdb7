#pragma once

#include "actors/shots/casings.h"
#include "core/game_object.h"
#include "worldgen/scenery.h"

namespace kelvoran {

// A rock. Walkers go round it, charges end on it, and it hides nothing.
class obj_CircularObstacle : public GameObject {
 public:
  explicit obj_CircularObstacle(const SceneryLook& look);

  void OnDraw(Canvas& canvas) override;

  bool isOnView = true;
};

// A block of wall; one in ten is cracked.
class obj_PlanetWall : public GameObject {
 public:
  obj_PlanetWall();

  void OnCreate() override;

  double mass = 100000;
};

// A chip of debris. Its creator sends it flying, and its shadow closes in as it slows.
class obj_PlanetDecal : public obj_DecalParent {
 public:
  obj_PlanetDecal();

  void OnCreate() override;

  bool shadow = true;
  // The shadow's offset for each unit of speed.
  double dist = 2;

 private:
  void DrawShadow(Canvas& canvas) const override;
};

}  // namespace kelvoran
