#pragma once

#include "actors/ai/searcher.h"
#include "core/game.h"

namespace kelvoran {

// The hostile actor of the highest priority that the searcher can see and has an appetite for, and the
// nearest of those; null if there is none. It looks at every actor within reach, so ration it.
obj_AliveParent* NearestEnemy(const Searcher& searcher);
// `from` counts on planets only: in space the distance is always between the two hulls.
obj_AliveParent* NearestEnemy(const Searcher& searcher, Vec2 from, double maxDist);
obj_AliveParent* NearestEnemy(const Searcher& searcher, Vec2 from);

// From a point to a body's rim; negative inside it.
inline double DistanceToRim(Vec2 point, const Instance& body) {
  return Distance(point, body.Position()) - body.HalfWidth();
}

// The T, other than the caller, whose rim is nearest the point and nearer than `maxDist`.
template <class T>
T* NearestInstance(const Instance& caller, Vec2 point, double maxDist = 999999) {
  T* nearest = nullptr;
  for (T& instance : TheWorld().All<T>()) {
    const double distance = DistanceToRim(point, instance);
    if (distance < maxDist && instance.Id() != caller.Id()) {
      maxDist = distance;
      nearest = &instance;
    }
  }
  return nearest;
}

// The usual reach of a creature's teeth and claws.
inline double NormalMonsterRange(const Instance& creature) { return 0.7 * creature.Width(); }

// Aim assistance: a player who attacks nothing in particular takes the nearest enemy, if it is close by.
void CharFindEnemy(obj_Player& player);

}  // namespace kelvoran
