/*
 * Runs a shot at the end of each step: it spends range, then looks for a body along its line, and
 * a seeker turns only when nothing was struck. A hit damages one actor or everyone in a blast, and
 * then the shot bounces on or is removed. `slot.range` and `slot.bouncer` are used up on the
 * shot's own copy of the attack.
 */
#include "actors/shots/proyectile.h"

#include <utility>
#include <vector>

#include "actors/ai/targeting.h"
#include "actors/bases/alive_parent.h"
#include "actors/shots/hit_test.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr int kImpactSparks = 10;
constexpr int kRetargetDelay = 12;
constexpr double kLastPulseFrame = 4;

}  // namespace

void obj_Proyectile::OnEndStep() {
  const bool isFirstStep = !std::exchange(set, true);
  if (slot.range <= 0) {
    Remove();
    return;
  }
  // A range of 20 at a speed of 10 gives two steps that test for hits; the third finds 0 left and
  // removes the shot.
  slot.range -= speed;

  if (auto* struck = FindVictim(isFirstStep)) {
    Strike(*struck);
  } else if (slot.seeker > 0) {
    Home();
  }
}

// So as not to skip over a small body it also looks half a step ahead and, the first time, at the step that
// took it from the muzzle.
obj_AliveParent* obj_Proyectile::FindVictim(bool isFirstStep) {
  const int behind = isFirstStep ? 2 : 0;
  // At a speed of 10 the first step tests the points 10 and 5 behind, the shot's own place and 5
  // ahead; later steps test only the last two.
  const Vec2 halfStep = Polar(speed / 2, direction);
  const Vec2 from = Position() - halfStep * behind;
  const Contact contact = FirstContact({from, direction, speed / 2, behind + 2}, faction);
  // Without a contact the point is the last one, behind + 1, so a miss does not move the shot.
  if (contact.point < behind) MoveTo(from + halfStep * contact.point);
  return contact.actor;
}

void obj_Proyectile::Strike(obj_AliveParent& struck) {
  ProyectileHit(*this, struck, Position(), kImpactSparks);
  if (slot.aoe <= 0 || !Burst(struck)) DoDamage(struck);

  if (slot.bouncer > 0) {
    slot.bouncer -= 1;
    BounceOffSolids(TheWorld(), *this);
  } else {
    Remove();
  }
}

bool obj_Proyectile::Burst(obj_AliveParent& struck) {
  std::vector<Handle<obj_AliveParent>> victims;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    const bool inBlast = !actor.invulnerable && DistanceToRim(Position(), actor) < slot.aoeRange;
    // Giving up before the explosion leaves Strike to damage the struck actor alone.
    if (inBlast && actor.faction == faction) return false;
    if (inBlast || &actor == &struck) victims.emplace_back(&actor);
  }

  Explosion(Position(), slot.aoeRange);
  for (const auto& victim : victims) {
    if (auto* actor = victim.InPlay()) DoDamage(*actor);
  }
  return true;
}

void obj_Proyectile::Home() {
  // A search that finds nobody is repeated 13 calls later. The count also runs down while a target
  // is held, so one lost after that is replaced at once.
  if (objectiveCount <= 0 && !objective.IsInPlay()) {
    objectiveCount = kRetargetDelay;
    objective = NearestEnemy(AsSearcher());
  } else {
    --objectiveCount;
  }
  if (const auto* target = objective.InPlay()) {
    direction = Rotate(direction, DirectionTo(*target), slot.proyectileRotation);
  }
}

void obj_Proyectile::OnDraw(Canvas& canvas) {
  if (!set) return;
  angle = direction;
  Pulse();
  if (!InRoom(rm_Space)) DrawSilhouette(canvas, sprite, Position() + ShadowOffset(), Style());
  DrawSelf(canvas);
}

void obj_Proyectile::Pulse() {
  // The comparison can be exact because quarters add up without rounding error: 16 draws lead from
  // frame 0 to 4, and 16 back.
  if (frame == kLastPulseFrame) imageIndexMod = -std::abs(imageIndexMod);
  if (frame == 0) imageIndexMod = std::abs(imageIndexMod);
  frame += imageIndexMod;
}

}  // namespace kelvoran
