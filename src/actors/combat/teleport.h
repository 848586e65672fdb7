#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/particles.h"

namespace kelvoran {

class obj_AliveParent;

// The streaks and sparks at either end of a teleport: from four to `most` of each.
void TeleportBurst(engine::Vec2 at, const engine::Drift& direction, const engine::Drift& speed, int most = 5);

// Jumps as far as the body travels in a second.
void BlinkAlong(obj_AliveParent& body, double heading, int mostSparks);
// The same in any direction, which the creature then faces.
void Blink(obj_AliveParent& creature);

// A creature's way of blinking, every five seconds at most.
struct Teleporter {
  static constexpr double kFramesBetweenBlinks = 5 * kSecond;

  // One frame. It reacts to damage that has not been shown yet, so it belongs before the actor's base step.
  void PlanetTeleport(obj_AliveParent& creature);
  // One frame for a creature that blinks whenever it can, hurt or not.
  void BlinkRegularly(obj_AliveParent& creature);

  // Frames before the next blink.
  double teleportCount = 0;
};

}  // namespace kelvoran
