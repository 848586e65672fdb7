#pragma once

#include "actors/bases/alive_parent.h"

namespace kelvoran {

class obj_Ship;

// A plain wormhole swirls whatever collides into its centre and swallows it. The ship alone comes out again:
// its dive links the wormhole, which from then on is golden, harmless, and a place to respawn and warp to.
class obj_WormHole : public obj_AliveParent {
 public:
  explicit obj_WormHole(bool linked = false);

  // It is an actor only so that the droid can look at it, and runs none of an actor's step.
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // It is linked.
  bool inverted;
  // It is still opening, and grows to scale 1.
  bool onCreation = false;

 private:
  void Pull(obj_AliveParent& actor, double distance);
  static void DrawIn(obj_Ship& ship);
  static void Dive(Vec2 at);
};

// The space-time device, adrift and slowly turning.
class obj_Ulvarin : public GameObject {
 public:
  obj_Ulvarin();

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace kelvoran
