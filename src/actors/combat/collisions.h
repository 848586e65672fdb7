#pragma once

#include "core/vocabulary.h"

// What bodies do when they meet. Each is a disc of its half-width.
namespace kelvoran {

class obj_AliveParent;

// Keeps a solid body a little apart from the other solid bodies and from rocks; the lighter gives way more.
// Each walker runs it once a frame.
void PlanetCollision(obj_AliveParent& body);

// Throws two overlapping bodies apart and turns them away from each other. Speed counts as weight.
void DistMass(obj_AliveParent& a, obj_AliveParent& b);
// DistMass, after which each hits the other with its body slot.
void SpaceCollision(obj_AliveParent& a, obj_AliveParent& b);

// How far the point lies outside the body's round or oval outline; negative inside.
double CollisionPointDist(Vec2 point, const obj_AliveParent& body);
// The same inside the outline, and 0 outside.
double CollisionPoint(Vec2 point, const obj_AliveParent& body);

// How far a body that has landed in a solid is moved, at most, to get it out.
inline constexpr double kMaxUnstickDistance = 1000;

}  // namespace kelvoran
