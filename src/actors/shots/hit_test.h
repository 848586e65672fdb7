#pragma once

#include "core/factions.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;

// Whether the point lies in the actor's body: a disc, or for a long body a capsule along its facing.
bool PointCollision(Vec2 point, const obj_AliveParent& actor);

// Evenly spaced points on a line, the first at `from`.
struct Probe {
  Vec2 from;
  double heading = 0;
  double spacing = 0;
  int points = 1;
};

struct Contact {
  obj_AliveParent* actor = nullptr;
  // The point that touched it; the last one if none did.
  int point = 0;
};

// The first of the points that lies in a vulnerable actor of another faction. Where bodies overlap, the
// older is struck.
Contact FirstContact(const Probe& probe, Faction faction);

}  // namespace kelvoran
