#pragma once

#include "engine/geometry.h"

// Solid instances are discs of their half-width, and so is whatever moves among them.
namespace engine {

class Instance;
class World;

// Whether the body would overlap no solid, itself apart, if it stood at `at`.
bool IsFreeAt(World& world, const Instance& body, Vec2 at);

// Moves the body one step toward the goal, turning aside round solids, and sets its direction to the one
// taken. It never enters a solid, but may step out of one that it overlaps. True once it stands on the goal.
bool SteerToward(World& world, Instance& body, Vec2 goal, double step);

// Moves the body along `direction` until it is free, by `maxDistance` at most.
void MoveOutOfSolids(World& world, Instance& body, double direction, double maxDistance);

// Reverses the body's motion on each axis along which its next move would enter a solid.
void BounceOffSolids(World& world, Instance& body);

}  // namespace engine
