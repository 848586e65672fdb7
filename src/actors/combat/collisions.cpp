#include "actors/combat/collisions.h"

#include <algorithm>
#include <cmath>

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

void Jostle(obj_AliveParent& body, obj_AliveParent& other) {
  const double overlap = kElbowRoom - body.EdgeDistanceTo(other);
  if (overlap <= 0) return;
  const Vec2 push = Polar(overlap, body.DirectionTo(other));
  const double share = other.fixed ? 1 : ShareOf(body.mass, other.mass);
  body.MoveBy(-push * share);
  other.MoveBy(push * (1 - share));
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
  for (auto& other : TheWorld().All<obj_AliveParent>()) {
    if (!other.solid || &other == &body) continue;
    // A younger creature will do the pushing itself.
    if (other.Id() > body.Id() && other.IsPlanetCreature()) continue;
    Jostle(body, other);
  }
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    const double overlap = kElbowRoom - body.EdgeDistanceTo(rock);
    if (overlap > 0) body.MoveBy(Polar(overlap + kElbowRoom, rock.DirectionTo(body)));
  }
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
