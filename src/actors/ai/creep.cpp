/*
 * Plays out one frame of a planet creature's chosen action. CreepAction clears the last frame's
 * flags, lets an attack under way run on, and otherwise dispatches to one behaviour, which picks a
 * goal and walks there through StepToward. Wandering and strolling keep their goal between frames
 * in the shared destination fields. A destination equal to home means that no trek has been chosen
 * yet.
 */
#include "actors/ai/creep.h"

#include "actors/pickups/drops.h"
#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kBedRadius = 25;
constexpr double kLeastTrek = 1000;
constexpr double kTrekSpread = 500;
constexpr double kTerritoryRadius = 300;
constexpr int kStrollFrames = 300;

obj_MobPart* NearestFood(const obj_AliveParent& eater) {
  obj_MobPart* nearest = nullptr;
  // The search radius shrinks to each nearer part. The comparison is strict, so a part exactly at
  // perceptionDist is not noticed, and of two equally near the first is kept.
  double least = eater.perceptionDist;
  for (auto& part : TheWorld().All<obj_MobPart>()) {
    if (part.giveDrop || part.type != ResearchType::Bio) continue;
    if (const double distance = eater.DistanceTo(part); distance < least) {
      least = distance;
      nearest = &part;
    }
  }
  return nearest;
}

}  // namespace

void Creep::OnCreate() {
  obj_EnemyParent::OnCreate();
  // Wander picks its trek only while these two points are equal, so both must start at the same
  // place.
  iniX = destinationX = x;
  iniY = destinationY = y;
}

void Creep::Shift(Vec2 offset) {
  obj_EnemyParent::Shift(offset);
  // Home and destination move by the same offset. Moving only one would make them differ, and a
  // creature that has not set out yet would never pick its trek.
  SetHome(Home() + offset);
  destinationX += offset.x;
  destinationY += offset.y;
  for (AttackSlot& attack : slot) {
    attack.attackX += offset.x;
    attack.attackY += offset.y;
  }
}

void Creep::CreepAction() {
  // Cleared before the mid-attack return, so the flags hold for one frame only and `attacking`
  // marks the frame in which an attack starts.
  attacking = sleeping = fleeing = false;
  if (IsMidAttack()) {
    ContinueAttack();
    return;
  }
  switch (action) {
    case Action::None:
      break;
    case Action::Attack:
      if (const auto* target = objective.InPlay()) Engage(*target);
      break;
    case Action::SearchFood:
      SearchFood();
      break;
    case Action::Sleep:
      GoToSleep();
      break;
    case Action::Fleeing:
    case Action::Ambusher:
      Hide();
      break;
    case Action::Wanderer:
      Wander();
      break;
    case Action::Territorial:
      StrollAround(Home());
      break;
    case Action::Random:
      StrollAround(Position());
      break;
  }
}

// It only walks there: the part itself flies to a hungry creature that comes close.
void Creep::SearchFood() {
  if (!partObjective.IsInPlay()) partObjective = NearestFood(*this);
  if (const auto* part = partObjective.InPlay()) {
    StepToward(part->Position(), GetSpeed());
  } else {
    // With no food in perception the action itself is rewritten, so code that reads it later in
    // the frame sees a wanderer.
    action = Action::Wanderer;
    Wander();
  }
}

void Creep::GoToSleep() {
  sleeping = Distance(Position(), Home()) <= kBedRadius;
  if (!sleeping) StepToward(Home(), GetSpeed());
}

void Creep::Hide() {
  if (hidden) return;
  // The nearest place is looked up again only when runAI is set or the old one is gone. Other
  // frames reuse the handle.
  if (runAI || !placeToHide.IsInPlay()) {
    auto* nearest = TheWorld().Nearest<obj_PlaceToHide>(Position());
    placeToHide = nearest != nullptr && DistanceTo(*nearest) < perceptionDist ? nearest : nullptr;
  }

  if (const auto* place = placeToHide.InPlay()) {
    StepToward(place->Position(), GetSpeed());
  } else if (action == Action::Fleeing) {
    // Reached only without a hiding place. An ambusher in the same position stands still.
    fleeing = true;
    StepToward(Home(), GetSpeed());
  }
}

// One long trek from home, and there it stays.
void Creep::Wander() {
  if (Destination() == Home()) PickDestination(Home(), kLeastTrek + TheRandom().Real(kTrekSpread));
  StepToward(Destination(), GetSpeed());
}

void Creep::StrollAround(Vec2 centre) {
  // The count falls from 300 to 0 and the frame after that picks again, so a goal lasts 301
  // frames. Around its home a creature stays in its territory; around its own position it drifts
  // ever further.
  if (stepsChange <= 0) {
    stepsChange = kStrollFrames;
    PickDestination(centre, TheRandom().Real(kTerritoryRadius));
    spdMod = TheRandom().Real(GetSpeed());
  } else {
    --stepsChange;
  }
  StepToward(Destination(), spdMod);
}

void Creep::PickDestination(Vec2 centre, double distance) {
  const Vec2 goal = centre + Polar(distance, TheRandom().Real(360));
  destinationX = goal.x;
  destinationY = goal.y;
}

void Creep::StepToward(Vec2 goal, double step) { SteerToward(TheWorld(), *this, goal, step); }

}  // namespace kelvoran
