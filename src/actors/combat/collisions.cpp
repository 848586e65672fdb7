#include "actors/combat/collisions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/bases/alive_parent.h"
#include "actors/terrain/obstacles.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"

namespace kelvoran {
namespace {

// The gap that walkers keep.
constexpr double kElbowRoom = 5;

// Bodies in space part by this many times their overlap.
constexpr double kBounce = 4;
constexpr double kMaxDeflection = 90;
constexpr double kWeightPerSpeed = 0.1;

// The share of a push that falls on the first of two bodies.
double ShareOf(double own, double other) { return own + other > 0 ? other / (own + other) : 0.5; }

// Whether they were close enough to push each other apart.
bool Jostle(obj_AliveParent& body, obj_AliveParent& other) {
  const double overlap = kElbowRoom - body.EdgeDistanceTo(other);
  if (overlap <= 0) return false;
  const Vec2 push = Polar(overlap, body.DirectionTo(other));
  const double share = other.fixed ? 1 : ShareOf(body.mass, other.mass);
  body.MoveBy(-push * share);
  other.MoveBy(push * (1 - share));
  return true;
}

// Meets every T within elbow room of the body in creation order, as a walk over all of them would. Only
// those near can be met; a push moves the body, so after each the neighbours are looked for again, among
// those that come later.
template <class T, class Push>
void PushAround(obj_AliveParent& body, Push push) {
  auto& world = TheWorld();
  const auto near = [&] {
    return world.Around<T>(Rect::Around(body.Position(), 0, 0).Grown(body.HalfWidth() + kElbowRoom));
  };
  std::vector<T*> others = near();
  for (std::size_t next = 0; next < others.size(); ++next) {
    T& other = *others[next];
    if (!push(other)) continue;
    const auto after = other.Id();
    others = near();
    std::erase_if(others, [&](const T* later) { return later->Id() <= after; });
    next = static_cast<std::size_t>(-1);
  }
}

// A gunship that backs off has a speed below 0, and weighs no less for that.
double Momentum(const obj_AliveParent& body) {
  return body.mass * (1 + std::abs(body.speed) * kWeightPerSpeed);
}

void Throw(obj_AliveParent& body, double direction, double distance, double share) {
  body.MoveBy(Polar(distance * share, direction));
  body.direction = Rotate(body.direction, direction, kMaxDeflection * share);
}

}  // namespace

void PlanetCollision(obj_AliveParent& body) {
  if (!body.solid || body.fixed) return;
  PushAround<obj_AliveParent>(body, [&](obj_AliveParent& other) {
    if (!other.solid || &other == &body) return false;
    // A younger creature will do the pushing itself.
    if (other.Id() > body.Id() && other.IsPlanetCreature()) return false;
    return Jostle(body, other);
  });
  PushAround<obj_CircularObstacle>(body, [&](const obj_CircularObstacle& rock) {
    const double overlap = kElbowRoom - body.EdgeDistanceTo(rock);
    if (overlap <= 0) return false;
    body.MoveBy(Polar(overlap + kElbowRoom, rock.DirectionTo(body)));
    return true;
  });
}

void DistMass(obj_AliveParent& a, obj_AliveParent& b) {
  const double overlap = -a.EdgeDistanceTo(b);
  if (overlap <= 0 || (a.fixed && b.fixed)) return;

  double share = ShareOf(Momentum(a), Momentum(b));
  if (a.fixed) share = 0;
  if (b.fixed) share = 1;
  const double away = b.DirectionTo(a);
  Throw(a, away, kBounce * overlap, share);
  Throw(b, away + 180, kBounce * overlap, 1 - share);
}

void SpaceCollision(obj_AliveParent& a, obj_AliveParent& b) {
  DistMass(a, b);
  a.DoDamage(b, kBodySlot);
  b.DoDamage(a, kBodySlot);
}

double CollisionPointDist(Vec2 point, const obj_AliveParent& body) {
  if (!body.collisionOval) return Distance(point, body.Position()) - body.HalfWidth();
  const Vec2 toFocus = Polar(body.collisionOvalLength / 2, body.angle + body.collisionOvalAngle);
  return Distance(point, body.Position() + toFocus) + Distance(point, body.Position() - toFocus) -
         body.collisionOvalLength - body.collisionOvalWidth / 2;
}

double CollisionPoint(Vec2 point, const obj_AliveParent& body) {
  return std::min(0.0, CollisionPointDist(point, body));
}

}  // namespace kelvoran
