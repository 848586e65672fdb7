/*
 * Carries thrown and laid explosives from launch to blast. ThrowAt sets the course, and a flying
 * kind's OnStep calls Fly until it reports a landing, after which it may chase a target. The fuse
 * only removes the object: the blast itself is in OnRemove, which asks the derived IsInBlast who
 * is hit. A trap skips the flight and removes itself when an enemy sets it off.
 */
#include "actors/shots/throwables.h"

#include <algorithm>
#include <vector>

#include "actors/ai/targeting.h"
#include "actors/bases/enemy_parent.h"
#include "actors/combat/collisions.h"
#include "actors/shots/depths.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kArcGrowth = 0.005;
constexpr double kSpin = -5;

constexpr double kGrenadeRadius = 100;
constexpr double kGrenadeFuse = 4 * kSecond;
constexpr double kGrenadeCreepGap = 50;
constexpr double kGrenadeCreepStep = 5;
constexpr engine::Falloff kGrenadeFalloff{.reference = 100, .maximum = 300, .factor = 1};

constexpr double kBombSpeed = 20;

}  // namespace

// The smaller of the distances flown and left drives the swelling, so it is even on both sides of
// the middle. With a flight of 200 and a growth of 0.005 the scale peaks at 1 + 0.005 * 100 = 1.5.
double ArcScale(double dist, double distLeft, double growth) {
  return 1 + growth * std::min(distLeft, dist - distLeft);
}

Throwable::Throwable(obj_AliveParent& thrower, Sprite look, double blastRadius, double fuse)
    : radius(blastRadius) {
  owner = &thrower;
  faction = thrower.faction;
  sprite = look;
  SetScale(1);
  // The fuse burns from construction, so time spent in the air counts against it.
  timer[kFuseTimer].Set(fuse);
}

void Throwable::OnCreate() { angle = TheRandom().Real(360); }

void Throwable::OnTimer(int index) {
  if (index == kFuseTimer) Remove();
}

void Throwable::ThrowAt(Vec2 point) {
  dist = distLeft = Distance(Position(), point);
  direction = Direction(Position(), point);
}

// Landing is reported one call after the distance is used up. A flight of 10 at a speed of 3
// leaves 7, 4, 1 and -2, and the fifth call stops it and returns false. That call also puts the
// scale back to exactly 1. Without a ThrowAt the distance is 0, and the first call already reports
// a landing.
bool Throwable::Fly() {
  if (distLeft <= 0) {
    speed = 0;
    SetScale(1);
    return false;
  }
  distLeft -= speed;
  SetScale(ArcScale(dist, distLeft, kArcGrowth));
  return true;
}

void Throwable::OnDraw(Canvas& canvas) {
  angle += kSpin;
  if (castsShadow && !InRoom(rm_Space)) DrawSilhouette(canvas, sprite, Position() + ShadowOffset(), Style());
  DrawSelf(canvas);
}

void Throwable::OnRemove() {
  obj_ProyectileParent::OnRemove();
  PlayBlastSound();
  ShakeScreen(0);
  Explosion(Position(), radius);

  // The list is complete before any damage is dealt, so whatever the hits do to the world cannot
  // disturb the walk over it. Handles let a victim that has left play in the meantime be skipped.
  std::vector<Handle<obj_AliveParent>> victims;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (IsInBlast(actor)) victims.emplace_back(&actor);
  }
  for (const auto& victim : victims) {
    if (auto* actor = victim.InPlay()) DoDamage(*actor);
  }
}

void Throwable::PlayBlastSound() const { PlayEffect(snd_ExplosionGrenade, kTopPriority, Position()); }

obj_Granade::obj_Granade(obj_AliveParent& thrower)
    : Throwable(thrower, spr_Granade, kGrenadeRadius, kGrenadeFuse) {
  speed = 3;
}

void obj_Granade::OnStep() {
  if (Fly()) return;
  const auto* nearest = NearestEnemy(AsSearcher());
  if (nearest == nullptr || Gap(Bounds(), nearest->Bounds()) >= kGrenadeCreepGap) return;
  SteerToward(TheWorld(), *this, nearest->Position(), kGrenadeCreepStep);
  // Creeping may have pushed it into a solid. The way out is sought on the side facing away from
  // the victim.
  MoveOutOfSolids(TheWorld(), *this, nearest->DirectionTo(*this), kMaxUnstickDistance);
}

bool obj_Granade::IsInBlast(const obj_AliveParent& actor) const {
  return DistanceToRim(Position(), actor) < radius;
}

void obj_Granade::PlayBlastSound() const {
  TheAudio().PlayAt(snd_ExplosionGrenade, Position(), kGrenadeFalloff,
                    {.priority = 0, .gain = TheSettings().EffectsVolume});
}

obj_PlayerGranade::obj_PlayerGranade(obj_AliveParent& thrower, double blastRadius, double fuse)
    : Throwable(thrower, spr_PlayerGranade, blastRadius, fuse) {
  speed = kBombSpeed;
}

void obj_PlayerGranade::OnStep() {
  if (Fly()) return;
  if (const auto* nearest = NearestEnemy(AsSearcher(), Position(), radius)) {
    SteerToward(TheWorld(), *this, nearest->Position(), kBombSpeed);
  }
}

bool obj_PlayerGranade::IsInBlast(const obj_AliveParent& actor) const {
  // The whole half-width must fit inside: with a radius of 100 and a half-width of 20, the centre
  // has to be nearer than 80. An actor whose half-width equals or exceeds the radius is not hit.
  return DistanceTo(actor) < radius - actor.HalfWidth() && actor.Is<obj_EnemyParent>();
}

obj_PlayerTrap::obj_PlayerTrap(obj_AliveParent& setter, double blastRadius, double fuse)
    : Throwable(setter, spr_PlayerTrap, blastRadius, fuse) {
  depth = kTrapDepth;
  castsShadow = false;
}

void obj_PlayerTrap::OnStep() {
  // The trigger is tighter than the blast: a trap with a radius of 100 goes off at a distance
  // below 50 to the rim, yet hits those below 100. Invulnerable enemies, those that cannot collide
  // and those of the player's faction do not set it off.
  for (const auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    const bool hasWeight = !enemy.invulnerable && enemy.canCollide;
    if (hasWeight && enemy.faction != kPlayerFaction && DistanceToRim(Position(), enemy) < radius / 2) {
      Remove();
      // One enemy is enough; going on could remove the trap a second time.
      return;
    }
  }
}

bool obj_PlayerTrap::IsInBlast(const obj_AliveParent& actor) const {
  return DistanceToRim(Position(), actor) < radius && actor.Is<obj_EnemyParent>();
}

}  // namespace kelvoran
