/*
 * Runs a mine from lying in wait to its blast. At rest it drifts with its field; with a target it
 * speeds up towards it, and close enough it sets itself off. Every blast starts in OnRemove, which
 * tells a destroyed mine from one merely left behind by its hp, so whatever is to explode must
 * have hp at zero before it is removed. A blast wears the field and sets off the mines in reach,
 * each of which does the same in turn.
 */
#include "space/fields/space_mine.h"

#include <algorithm>

#include "actors/combat/tiers.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "space/fields/fields.h"
#include "space/level/surroundings.h"

namespace kelvoran {
namespace {

constexpr int kBlastSlot = 0;
// It goes off when its target is this far inside the blast.
constexpr double kTriggerDepth = 25;

}  // namespace

obj_SpaceMine::obj_SpaceMine() {
  SetSprite(spr_Mine, 50);
  SetScale(1);
  alpha = 0.5;
  partsSpr = spr_MineParts;
  partsSnd = snd_Parts;

  faction = kEmpireFaction;
  SetResearchKind(TechKind::Mine);
  enemyTypePreference = ResearchType::Tech;
  Power = 1;
  hp = maxHp = 5;
  alive = false;
  haunterResist = true;
  canCollide = false;
  perception = 2;
  viewAngle = 360;
  slot[kBlastSlot].dmg = 50;
  slot[kBlastSlot].push = 50;
}

void obj_SpaceMine::OnCreate() {
  obj_EnemyParent::OnCreate();
  if (TheState().GameMode == PlayMode::Training) slot[kBlastSlot].dmg *= kTrainingFactor;
}

void obj_SpaceMine::OnStep() {
  obj_EnemyParent::OnStep();
  if (IsRemoved()) return;
  const Vec2 fieldMoved = follower.Moved(field.InPlay());
  // Only a mine at rest is carried by its field; one that is moving flies its own course.
  if (speed <= 0) MoveBy(fieldMoved);

  if (IsLeftBehind(*this)) {
    Remove();
  } else if (const obj_AliveParent* target = objective.InPlay()) {
    Hunt(*target);
  } else {
    // Without a target the mine brakes as hard as it sped up, until it lies still and drifts with
    // the field again.
    friction = acceleration;
  }
}

void obj_SpaceMine::OnDraw(Canvas& canvas) {
  obj_EnemyParent::OnDraw(canvas);
  isOnView = OnView(*this);
  if (isOnView && !stealthed[kPlayerFaction]) DrawSelf(canvas);
}

void obj_SpaceMine::OnRemove() {
  obj_EnemyParent::OnRemove();
  if (hp <= 0) Blast();
}

void obj_SpaceMine::Hunt(const obj_AliveParent& target) {
  // The trigger lies within the blast, so the target cannot slip out by a small move. For a half
  // width of 40 the mine goes off at 40 + 50 - 25 = 65, while the blast reaches out to 90.
  if (DistanceTo(target) <= target.HalfWidth() + radius - kTriggerDepth) {
    SetOff();
    return;
  }
  friction = 0;
  direction = DirectionTo(target);
  speed = std::min(speed + acceleration, maxSpeed);
}

void obj_SpaceMine::SetOff() {
  // Without this, OnRemove would take the mine for one left behind and skip the blast.
  hp = 0;
  Remove();
}

// A mine that is going off has left the world already, so a chain never comes back to it.
void obj_SpaceMine::Blast() {
  if (obj_MineField* ring = field.InPlay()) ring->Wear(1);
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (DistanceTo(actor) > radius + actor.HalfWidth()) continue;
    if (auto* mine = actor.As<obj_SpaceMine>()) {
      mine->SetOff();
    } else {
      DoDamage(actor, kBlastSlot);
    }
  }
  Explosion(Position(), radius);
}

}  // namespace kelvoran
