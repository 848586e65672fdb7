#include "actors/shots/hit_test.h"

#include <algorithm>
#include <cmath>

#include "actors/bases/alive_parent.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// A capsule's half-length and half-thickness, as shares of the sprite's.
constexpr double kCapsuleShare = 0.6;

// No point of the body, disc or capsule, is further from its centre.
double OuterReach(const Instance& body) { return body.HalfWidth() + body.HalfHeight(); }

}  // namespace

bool PointCollision(Vec2 point, const obj_AliveParent& actor) {
  const Vec2 centre = actor.Position();
  if (!actor.rectangularCollision) return Distance(point, centre) < actor.HalfWidth();
  const Vec2 spine = Polar(kCapsuleShare * actor.HalfWidth(), actor.angle);
  return DistanceToSegment(point, centre - spine, centre + spine) < kCapsuleShare * actor.HalfHeight();
}

// Every shot comes here every frame, so only the actors whose bodies may reach the line are walked, once for
// all the points, and nearly all of those are dismissed by where they lie along and across it. A point lies
// in a body only within its reach of the centre, and the walk keeps creation order, so the older of two is
// struck as in a walk over every actor.
Contact FirstContact(const Probe& probe, Faction faction) {
  const Vec2 forward = Polar(1, probe.heading);
  const Vec2 last = probe.from + forward * (probe.spacing * (probe.points - 1));
  const Rect line{std::min(probe.from.x, last.x), std::min(probe.from.y, last.y),
                  std::max(probe.from.x, last.x), std::max(probe.from.y, last.y)};
  obj_AliveParent* struck = nullptr;
  int pointsLeft = probe.points;
  for (auto* near : TheWorld().Around<obj_AliveParent>(line)) {
    auto& actor = *near;
    if (actor.faction == faction || actor.invulnerable) continue;
    const Vec2 offset = actor.Position() - probe.from;
    const double reach = OuterReach(actor);
    if (std::abs(Cross(forward, offset)) > reach) continue;

    const double along = Dot(forward, offset);
    for (int i = 0; i < pointsLeft; ++i) {
      const double distance = probe.spacing * i;
      if (std::abs(along - distance) <= reach && PointCollision(probe.from + forward * distance, actor)) {
        struck = &actor;
        pointsLeft = i;
      }
    }
  }
  return {struck, struck != nullptr ? pointsLeft : probe.points - 1};
}

}  // namespace kelvoran
