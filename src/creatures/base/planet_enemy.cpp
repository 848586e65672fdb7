/*
 * Runs a creature's frame in three passes. The step either advances a beam or lets wounds and time
 * feed hunger, picks one action from it and then resolves collisions. The end step lands the blows
 * whose slots are flagged and afterwards settles scale, facing and sprite frame, which drawing
 * only reads. Hunger is the state that ties this together: below zero it is switched off, zero is
 * sated, and tier is its ceiling.
 */
#include "creatures/base/planet_enemy.h"

#include <algorithm>
#include <cmath>

#include "actors/combat/collisions.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "planet/level/planet_controller.h"

namespace kelvoran {
namespace {

constexpr int kCryPriority = 50;

}  // namespace

obj_PlanetEnemy::obj_PlanetEnemy(CreatureKind kind) : kind(kind) {
  tier = Power = 1;
  hunger = 0;
  enemyTypePreference = ResearchType::Bio;
  bodyRotation = 20;
  solid = true;
}

void obj_PlanetEnemy::SetIdentity(ResearchKind kind) {
  SetResearchKind(kind);
  talkIndex = kind.index;
}

void obj_PlanetEnemy::SetBody(Sprite body, double width, Sprite carcass) {
  SetSprite(body, width);
  currentSprite = body;
  partsSpr = carcass;
  partsSnd = snd_Parts;
}

void obj_PlanetEnemy::OnCreate() {
  Creep::OnCreate();
  // A random start to the countdown keeps creatures made together from growing hungry in the same
  // frame.
  hungerCount = TheRandom().Whole(maxHungerCount);
  voice.SetEnemySound(voice.cries);
}

void obj_PlanetEnemy::OnStep() {
  Creep::OnStep();
  if (IsRemoved()) return;
  if (roamingMonster) SetHome(Home() + roamingSpeed);
  if (voice.audioSet) voice.audioEmitter.MoveTo(Position());

  if (beaming) {
    Beam();
  } else if (stunned <= 0) {
    FeelWounds();
    GrowHungry();
    action = ChooseAction();
    CreepAction();
    voice.Update(Position(), action == Action::Attack, kCryPriority);
  }
  // A stunned creature skips its choice and action but still collides. The test is repeated
  // because Beam may have removed it since the first one.
  if (!IsRemoved()) PlanetCollision(*this);
}

// A wound makes it as hungry as the meals that would heal it, and rouses its sated kin.
void obj_PlanetEnemy::FeelWounds() {
  if (hunger < 0 || hp >= maxHp) return;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // Only a hunger of exactly zero is raised, so kin with hunger switched off stay that way and
    // hungrier ones keep their level.
    if (actor.faction == faction && actor.hunger == 0) actor.hunger = 1;
  }
  // One meal is worth maxHp / tier. With tier 3, maxHp 30 and hp 15, the loss of 15 is one and a
  // half meals, rounded up to 2.
  const double meals = std::ceil((maxHp - hp) / (maxHp / tier));
  hunger = std::min(std::max(hunger, meals), tier);
}

void obj_PlanetEnemy::GrowHungry() {
  if (hunger < 0) return;
  // At the ceiling this test fails, so the count is refilled each frame and hunger stays at tier.
  // Below it, with tier 2, each pang adds 0.5.
  if (hunger < tier && hungerCount > 0) {
    hungerCount -= 1;
    return;
  }
  hungerCount = maxHungerCount;
  hunger = std::min(hunger + tier / kPangsToStarve, tier);
}

Action obj_PlanetEnemy::ChooseAction() {
  // The order is the priority: flight beats a target, a target beats food, and food beats sleep.
  if (CheckFlee(*this)) return Action::Fleeing;
  if (objective.IsSet()) return Action::Attack;
  if (hunger > 0) return Action::SearchFood;
  return sleepTime ? Action::Sleep : conduct;
}

void obj_PlanetEnemy::Beam() {
  if (beamTime == 0) PlayEffect(snd_BeamIn, kTopPriority, Position());
  beamTime += 1;
  if (beamIn) invulnerable = true;
  alpha = beamIn ? beamTime / beamMax : 1 - beamTime / beamMax;
  SpinShield();
  if (beamTime < beamMax) return;

  // Arrival sets beamTime back to zero, so a later departure starts afresh with its sound.
  // Departure leaves it at beamMax, which HasBeamedOut reads.
  if (beamIn) {
    beamTime = 0;
    invulnerable = beaming = false;
  } else {
    Remove();
  }
}

void obj_PlanetEnemy::OnEndStep() {
  for (int index = 0; index < kWeaponSlots; ++index) {
    if (!slot[index].attackOk) continue;
    slot[index].attackOk = false;
    Strike(index);
  }
  UpdatePose();
}

void obj_PlanetEnemy::UpdatePose() {
  scale = BASESCALE * JumpSwell();
  // The facing is held during an attack, since turning would swing the area that IsInArea measures
  // from angle.
  if (!IsMidAttack()) {
    if (const auto* target = objective.InPlay()) {
      TurnToward(DirectionTo(*target));
    } else if (HasMoved()) {
      TurnToward(direction);
    }
  }
  PoseBody();
}

void obj_PlanetEnemy::TurnToward(double heading) { angle = Rotate(angle, heading, bodyRotation); }

// Half as large again at the top of the arc.
double obj_PlanetEnemy::JumpSwell() const {
  if (jump <= 0 || jumpDist <= 0) return 1;
  const AttackSlot& blow = slot.at(currentAttack);
  // With jumpDist 200 the swell is 1.25 at 50 left, 1.5 at 100 and 1 at either end. The cap on
  // left keeps it from falling below 1.
  const double left = std::min(Distance(Position(), {blow.attackX, blow.attackY}), jumpDist);
  return 1 + std::min(left, jumpDist - left) / jumpDist;
}

void obj_PlanetEnemy::PoseBody() {
  runAI = false;
  if (attackAnimationCount > 0) {
    AttackAnimationSprite();
    return;
  }
  // An attack's last frame means nothing in the walk.
  if (currentSprite != sprite) frame = walkArray[walkIndex];
  currentSprite = sprite;
  if (HasMoved()) WalkImageIndex(*this);
}

void obj_PlanetEnemy::OnDraw(Canvas& canvas) {
  Creep::OnDraw(canvas);
  // One sent for after this frame's step has not begun to appear.
  if (beaming && beamIn && beamTime == 0) return;
  DrawBody(canvas);
}

void obj_PlanetEnemy::DrawBody(Canvas& canvas) {
  const bool shows = !stealthed[kPlayerFaction] || faction == kPlayerFaction;
  // A sprite wider than the body gets the difference as a margin, so it is still drawn while only
  // its edge is in view.
  if (shows && OnView(*this, std::max(0.0, currentSprite.width - Width()))) {
    SpriteStyle style = Style();
    style.scale = {scale, std::copysign(scale, scaleY)};
    DrawWithShadow(canvas, currentSprite, Position(), ShadowOffset(), style);
  }
  DrawShield(canvas);
}

void obj_PlanetEnemy::OnRemove() {
  Creep::OnRemove();
  if (disappear || faction == kEmpireFaction) return;
  if (auto* planet = FindPlanetController()) planet->ThinOut(Power);
}

}  // namespace kelvoran
