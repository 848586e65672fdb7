#pragma once

namespace kelvoran {

class obj_AliveParent;

// A creature's way of blinking away when it is hurt.
struct Teleporter {
  // One frame. It reacts to damage that has not been shown yet, so it belongs before the actor's base step.
  void PlanetTeleport(obj_AliveParent& creature);

  // Frames before the next blink.
  double teleportCount = 0;
};

}  // namespace kelvoran
