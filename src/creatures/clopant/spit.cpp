/*
 * Flies a gob until its range is spent or it touches something, then deals damage and splashes
 * goo. Its slot is a budget that the flight uses up: each step takes from range and each bounce
 * from bouncer. Home steers before Touched looks for contact, and both use the same objective, so
 * a seeker is set off only by the target it pursues.
 */
#include "creatures/clopant/spit.h"

#include "actors/ai/targeting.h"
#include "actors/bases/alive_parent.h"
#include "actors/shots/hit_test.h"
#include "assets/sprites.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"
#include "creatures/clopant/goo.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kSplashPerDamage = 10;
constexpr int kImpactSparks = 10;
constexpr int kRetargetDelay = 24;

}  // namespace

obj_ClopAntSpit::obj_ClopAntSpit() {
  sprite = spr_ClopantSpit;
  SetScale(1);
  color = kGreen;
  color2 = kDarkGreen;
}

void obj_ClopAntSpit::OnStep() {
  if (!set && !IsBeam()) Flash();
  set = true;
  if (slot.range <= 0) {
    Remove();
    return;
  }
  // Range is spent as distance: 100 at speed 10 lasts ten steps, and the eleventh removes the gob.
  slot.range -= speed;
  if (slot.seeker > 0) Home();
  if (auto* struck = Touched()) Strike(*struck);
}

// A seeker passes through all but its objective.
obj_AliveParent* obj_ClopAntSpit::Touched() const {
  if (slot.seeker <= 0) return FirstContact({.from = Position()}, faction).actor;
  auto* target = objective.InPlay();
  return target != nullptr && PointCollision(Position(), *target) ? target : nullptr;
}

void obj_ClopAntSpit::Home() {
  // A true seeker keeps its target for up to 24 steps before it looks again, or less if the target
  // is lost. Any other seeker looks for the nearest enemy at each step.
  if (!trueSeeker || --objectiveCount <= 0 || !objective.IsInPlay()) {
    objectiveCount = kRetargetDelay;
    objective = NearestEnemy(AsSearcher());
  }
  if (const auto* target = objective.InPlay()) {
    direction = Rotate(direction, DirectionTo(*target), slot.proyectileRotation);
  }
}

void obj_ClopAntSpit::Strike(obj_AliveParent& struck) {
  Splatter(struck, Position());
  if (slot.aoe > 0) Blast(struck);
  // With bouncer at 2 it survives two hits and is removed at the third.
  if (slot.bouncer > 0) {
    slot.bouncer -= 1;
    BounceOffSolids(TheWorld(), *this);
  } else {
    Remove();
  }
}

void obj_ClopAntSpit::Splatter(obj_AliveParent& victim, Vec2 wound) {
  DoDamage(victim);
  // Damage 3 gives a reach of 30. In a blast this runs once for each victim, and goo that is
  // already there is only renewed.
  SplashGoo(*this, kSplashPerDamage * slot.dmg);
  ProyectileHit(*this, victim, wound, kImpactSparks);
}

void obj_ClopAntSpit::Blast(const obj_AliveParent& struck) {
  Explosion(Position(), slot.aoe);
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // The struck actor has had its damage in Strike and would be hurt twice. The empty rectangle
    // measures from the point of impact to the edge of a box, so a large body is caught by its
    // rim.
    if (&actor == &struck || Gap(Rect::Around(Position(), 0, 0), actor.Bounds()) > slot.aoe) continue;
    Splatter(actor, Position() + Polar(DistanceToRim(Position(), actor), DirectionTo(actor)));
  }
}

void obj_ClopAntSpit::OnDraw(Canvas& canvas) {
  if (!set) return;
  angle = direction;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), Style());
}

}  // namespace kelvoran
