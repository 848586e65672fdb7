// The parts of scanning and gathering that are the same in space and on a planet.

#include "actors/ai/targeting.h"
#include "actors/droid/droid.h"
#include "actors/pickups/pickable.h"
#include "actors/player/player.h"
#include "core/toolkit/particles.h"

namespace kelvoran {
namespace {

// A scan holds its target a little further out than it picks one up.
constexpr double kScanSlack = 1.1;
constexpr double kPlanetRippleSpeed = 5;

}  // namespace

bool obj_rUrivoParent::IsInScanReach(Vec2 from, const Instance& target) const {
  // With a scanMaxDist of 500 and a half width of 50, the target's centre may be up to 555 away.
  return Distance(from, target.Position()) - kScanSlack * target.HalfWidth() <= scanMaxDist;
}

obj_AliveParent* obj_rUrivoParent::NearestUnscanned(Vec2 from) const {
  obj_AliveParent* nearest = nullptr;
  // Starting from the scan's reach makes one comparison do for both limits: actors at or beyond it
  // never qualify, and null remains if none is nearer.
  double least = scanMaxDist;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.scanned[kPlayerFaction]) continue;
    if (const double distance = DistanceToRim(from, actor); distance < least) {
      least = distance;
      nearest = &actor;
    }
  }
  return nearest;
}

bool obj_rUrivoParent::AdvanceScan() {
  if (auto* actor = objective.InPlay()) actor->stealthed[kPlayerFaction] = false;
  // scanLength can be a fraction, and the tolerance keeps a rounding error from adding a frame.
  if (scanCount < scanLength - kTolerance) {
    scanCount += 1;
    return false;
  }
  scanCount = 0;
  scanPriority = false;
  // The target is gone by the time this returns true, so a caller that needs it has to fetch it
  // before the call.
  ClearTarget();
  return true;
}

void obj_rUrivoParent::SearchForLoot(Vec2 from) {
  if (--searchCount > 0) return;
  searchCount = searchCountMax;
  // Finding nothing also replaces the old target, with none.
  gatherTarget = NearestInstance<obj_PickableParent>(*this, from, gatherDist);
}

void obj_rUrivoParent::PullIn(obj_PickableParent& loot, double rippleHeading) {
  if (!loot.giveDrop) loot.DrawTo(*this);
  loot.direction = loot.DirectionTo(*this);
  // Speed builds up each frame while the heading is renewed, so loot accelerates towards a moving
  // droid.
  loot.speed += gatherSpeed;

  // A copy, so these changes don't reach the shared type that ship tractors use.
  ParticleType ripple = TheParticles().PartTractor;
  ripple.direction = ripple.orientation = {rippleHeading, rippleHeading};
  ripple.relative = false;
  if (InRoom(rm_Planet)) ripple.speed = {kPlanetRippleSpeed, kPlanetRippleSpeed};
  PartSystemAbove().Burst(ripple, loot.Position(), 1);
}

}  // namespace kelvoran
