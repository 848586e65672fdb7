/*
 * Carries a piece of loot from its first hop to its end. While giveDrop is set, each step flies it
 * to its collector; otherwise the step searches for one and continues the hop. DrawTo() begins the
 * flight, HandTo() ends it and pays out once, and Hop() puts a drop that has lost its collector
 * back on the ground.
 */
#include "actors/pickups/drop_parent.h"

#include <algorithm>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"

namespace kelvoran {
namespace {

constexpr double kRestingSpeed = 0.1;
// From the player.
constexpr double kLeftBehind = 3000;
// From its rim to a collector's centre.
constexpr double kPickUpReach = 50;
constexpr int kFramesBetweenSearches = 4;
constexpr double kGroundDepth = 50;

bool Wants(const obj_AliveParent& actor, std::optional<ResearchType> type) {
  if (actor.hunger <= 0 || (actor.haunted && actor.faction != kRodiderozFaction)) return false;
  return !actor.enemyTypePreference || actor.enemyTypePreference == type;
}

}  // namespace

void obj_DropParent::OnCreate() {
  obj_PickableParent::OnCreate();
  dist = distLeft = 50 + TheRandom().Real(50);
  direction = TheRandom().Real(360);
  speed = 2 + TheRandom().Real(2);
  timer[kFadeTimer].Set(kLifetime);
}

void obj_DropParent::OnTimer(int index) {
  if (index != kFadeTimer) return;
  // Set again before the speed test, so a drop that is still moving is looked at once more 3
  // frames later. At rest, an alpha of 1 is gone after 20 steps of 0.05.
  timer[kFadeTimer].Set(kFadeInterval);
  if (speed >= kRestingSpeed) return;
  alpha -= kFadeStep;
  if (alpha <= kTolerance) Remove();
}

void obj_DropParent::OnStep() {
  angle += 1;
  const obj_Player* player = TheStage().MainPlayer.Get();
  if (player != nullptr && DistanceTo(*player) > kLeftBehind) {
    Remove();
  } else if (giveDrop) {
    FlyToCollector();
  } else {
    Search();
    ContinueHop();
  }
}

void obj_DropParent::OnDraw(Canvas& canvas) {
  if (OnView(*this)) DrawSelf(canvas);
}

void obj_DropParent::DrawTo(obj_AliveParent& collector) {
  obj_PickableParent::DrawTo(collector);
  // Search() can lead here just before ContinueHop() runs in the same step. Marking the hop as
  // over and landed keeps ContinueHop() from setting the ground friction and calling OnLanded().
  distLeft = 0;
  onFloor = true;
}

void obj_DropParent::HandTo(obj_AliveParent& collector) {
  if (IsRemoved()) return;
  recipientFaction = collector.faction;
  Remove();
  if (recipientFaction == kPlayerFaction) {
    OnCollected();
  } else {
    OnSwallowed(collector);
  }
}

// Leaves the speed as it was. The hop is used up by speed alone, so the drop must be moving when
// this is called.
void obj_DropParent::Hop() {
  giveDrop = false;
  onFloor = false;
  TurnAnywhere();
  dist = distLeft = 50 + TheRandom().Real(50);
}

void obj_DropParent::TurnAnywhere() {
  direction = TheRandom().Real(360);
  angle = TheRandom().Real(360);
}

void obj_DropParent::SetBaseScale(double base) {
  scale = base;
  SetScale(base);
}

// Only the actors whose centre lies within reach can collect it, so only those near are met, in the same
// order.
obj_AliveParent* obj_DropParent::FindCollector() const {
  const double reach = HalfWidth() + kPickUpReach;
  for (auto* actor : TheWorld().Around<obj_AliveParent>(Rect::Around(Position(), 0, 0).Grown(reach))) {
    if (Wants(*actor, type) && DistanceTo(*actor) < reach) return actor;
  }
  return nullptr;
}

void obj_DropParent::FlyToCollector() {
  obj_AliveParent* collector = nearest.InPlay();
  if (collector == nullptr) {
    Hop();
    return;
  }

  recipientFaction = collector->faction;
  direction = DirectionTo(*collector);
  speed *= 1.05;
  angle += 10;
  friction = 0;
  // The speed is also the catching distance, so the drop cannot leap past its collector: at speed
  // 10 it is handed over from 10 away or less.
  if (DistanceTo(*collector) <= speed) HandTo(*collector);
}

void obj_DropParent::Search() {
  if (checkNearest > 0) {
    --checkNearest;
    return;
  }
  checkNearest = kFramesBetweenSearches;
  if (obj_AliveParent* collector = FindCollector()) DrawTo(*collector);
}

// Seen from above, a hop is a swelling toward its middle.
void obj_DropParent::ContinueHop() {
  if (distLeft > 0) {
    distLeft -= speed;
    // A hop of 80 swells to 1.4 times the scale with 40 left. The last step can take distLeft
    // below 0, so landing sets the plain scale again.
    SetScale(scale * (1 + 0.01 * std::min(dist - distLeft, distLeft)));
  }
  if (distLeft > 0 || onFloor) return;

  onFloor = true;
  depth = kGroundDepth;
  SetScale(scale);
  friction = kGroundFriction;
  OnLanded();
}

}  // namespace kelvoran
