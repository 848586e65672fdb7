/*
 * At each step a turret does one of three things: it warps in, tracks its objective or sweeps.
 * Tracking starts the gun's timer, and OnEndStep fires the shot once `attackOk` is set. The gun's
 * `onFireRate` links the two: Track raises it to 1 so that the timer is not restarted, and the
 * shot puts it back to 0. When a turret is destroyed, its station is told which place has fallen
 * empty.
 */
#include "planet/sites/auto_turret.h"

#include <utility>

#include "actors/ai/army_calls.h"
#include "actors/combat/self_destruct.h"
#include "actors/shots/firing.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "planet/sites/signal_station.h"

namespace kelvoran {
namespace {

constexpr int kGunSlot = 0;
constexpr int kBlastSlot = 1;
constexpr double maxRotation = 7.5;
constexpr double kGunHeight = 1.5;
constexpr double kRecoil = 5;

constexpr double chargeMax = 4 * kSecond;
constexpr double kWarpGain = 0.7;
constexpr double kWarpFadeMs = 500;

}  // namespace

obj_AutoTurret::obj_AutoTurret() {
  SetSprite(spr_TurretStand, 100);
  partsSpr = spr_TurretParts;
  partsSnd = snd_Parts;
  faction = kEmpireFaction;
  SetResearchKind(TechKind::Turret);
  Power = tier = 2;
  hp = maxHp = 100;
  SetShield(200);
  fireResist = 50;
  solid = fixed = true;
  alive = false;
  haunterResist = true;
  perception = 5;
  rotation = rotationBase;

  AttackSlot& gun = slot[kGunSlot];
  gun.attackAnimationLength = gun.fireRate = kSecond;
  // With this ratio `Left() / animationRatio` is the percentage of the wind-up that remains, as
  // PoseOf expects.
  gun.animationRatio = gun.fireRate / 100;
  gun.animation = AttackAnimation::Front;
  gun.onFireRate = 0;
  gun.range = 500;
  gun.proyectileSpeed = 5;
  gun.dmg = 20;
  gun.lvl = 2;
  slot[kBlastSlot].dmg = slot[kBlastSlot].elecDmg = 50;
  slot[kBlastSlot].aoeRange = Width();
}

void obj_AutoTurret::OnStep() {
  obj_EnemyParent::OnStep();
  if (IsRemoved()) return;
  // This comes before the choice below, so it is called even while the turret warps in.
  SelfDestructStep(*this, kBlastSlot);
  if (staticWarpIn) {
    WarpIn();
  } else if (const obj_AliveParent* target = objective.InPlay()) {
    Track(*target);
  } else {
    Sweep();
  }
}

void obj_AutoTurret::OnEndStep() {
  obj_EnemyParent::OnEndStep();
  AttackSlot& gun = slot[kGunSlot];
  // Taking the flag down as it is read gives one shot for each attack.
  if (!std::exchange(gun.attackOk, false)) return;
  gun.onFireRate = 0;
  CreateProyectile(*this, Position() + Polar(HalfWidth(), angle), kGunSlot);
}

void obj_AutoTurret::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  SpriteStyle style = Style();
  // The stand keeps its own angle while the gun above it turns.
  style.angle = baseAngle;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), style);
  DrawWithShadow(canvas, spr_TurretTop, GunPosition(), ShadowOffset(kGunHeight), Style());
  DrawShield(canvas);
}

void obj_AutoTurret::OnRemove() {
  obj_EnemyParent::OnRemove();
  // A turret removed with hp left calls for no replacement and no army.
  if (hp > 0) return;
  if (obj_SignalPlanet* station = group.Get()) station->OrderTurret(index);
  if (!selfDestruct) SetArmyOnPlanet();
}

// Thrown back by the last shot, it runs forward again toward the next.
Vec2 obj_AutoTurret::GunPosition() const {
  if (!timer[kGunSlot].IsRunning()) return Position();
  // Just after a shot `Left()` equals `fireRate`, which gives -5, fully back. Halfway it is 0, and
  // near the end it approaches +5.
  return Position() + Polar(kRecoil * (1 - 2 * timer[kGunSlot].Left() / slot[kGunSlot].fireRate), angle);
}

void obj_AutoTurret::WarpIn() {
  // Only the first frame starts the sound, silent, and then fades it in.
  if (chargingTime == 0) {
    const Voice warp = TheAudio().PlayAt(snd_WarpChargeIn, Position(), GameFalloff(), {.gain = 0});
    TheAudio().Fade(warp, kWarpGain, kWarpFadeMs);
  }
  SpinShield();
  // Counting up before dividing makes `alpha` exactly 1 on the frame that ends the warp.
  alpha = ++chargingTime / chargeMax;
  staticWarpIn = chargingTime < chargeMax;
}

void obj_AutoTurret::Sweep() {
  // The first sweep after tracking, and the very first of all, reverses the direction.
  if (!std::exchange(sweeping_, true)) rotation = -rotation;
  angle += rotation;
}

void obj_AutoTurret::Track(const obj_AliveParent& target) {
  sweeping_ = false;
  angle = Rotate(angle, DirectionTo(target), maxRotation);
  AttackSlot& gun = slot[kGunSlot];
  if (gun.onFireRate != 0) return;
  gun.onFireRate = 1;
  timer[kGunSlot].Set(gun.fireRate);
}

}  // namespace kelvoran
