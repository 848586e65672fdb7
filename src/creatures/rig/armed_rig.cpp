/*
 * Gives a creature hand weapons whose wind-up timers drive its pose. Each frame PoseBody has Wield
 * turn the time left on a slot's timer into an offset and tilt for the weapon, and twist the body
 * after it. DrawBody then draws the weapon first and the body over it. Strike replaces the base
 * choice of blows with a throw, a shot or a stab.
 */
#include "creatures/rig/armed_rig.h"

#include "actors/player/player.h"
#include "actors/shots/firing.h"
#include "actors/shots/flash.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

constexpr double kEscapeShare = 0.25;
constexpr double kSurrenderDist = 100;
constexpr double kMuzzleDist = 22;
constexpr double kMuzzleAngle = 45;
constexpr double kGripDist = 15;
// Behind a raised weapon it stands side-on.
constexpr double kBracedTurn = -30;

// No telegraph shows, and the body holds its facing through the wind-up.
AttackSlot HandWeapon(double dmg, double range, double lvl) {
  AttackSlot weapon;
  weapon.dmg = dmg;
  weapon.range = range;
  weapon.lvl = lvl;
  weapon.fireRate = weapon.attackAnimationLength = kSecond;
  // One percent of the wind-up, so that the time left divided by it gives the percentage that
  // MotionOf expects. Change fireRate later and this has to be worked out again.
  weapon.animationRatio = weapon.fireRate / 100;
  weapon.attackTeleg = false;
  return weapon;
}

// For the right hand, with `r` percent of the wind-up left. The pose's bodyAngleMod is where the body turns
// to.
WeaponPose MotionOf(const AttackSlot& weapon, double r) {
  switch (weapon.animation) {
    case AttackAnimation::Front: {
      // The thrust runs from -5 at the start to 5 at the end, while the body turns from -39.5 to
      // -24.5.
      const double thrust = 5 - r / 10;
      return {.dist = thrust, .bodyAngleMod = kBracedTurn - 2 + 1.5 * thrust};
    }
    case AttackAnimation::Back:
      return {.dist = r / 7, .bodyAngleMod = kBracedTurn};
    case AttackAnimation::BackAndBounce: {
      // The weapon is drawn back from 0 to almost -17 in the first half, then driven forward from
      // -15 to 15. The body swings along by one and a half times as much.
      const double lunge = r > 50 ? (r - 100) / 3 : 15 - 0.6 * r;
      return {.angleMod = 60, .dist = lunge, .bodyAngleMod = 1.5 * lunge};
    }
    case AttackAnimation::Bounce: {
      // With rand 1 the sweep grows from 0 to 50 over the first quarter, then goes on from 225 and
      // runs down to 0.
      const double sweep = r > 75 ? (100 - r) * 2 * weapon.rand : r * (2 + weapon.rand);
      return {.angleMod = 60 + sweep, .dirAngleMod = sweep / 8, .bodyAngleMod = -sweep / 2};
    }
    case AttackAnimation::None:
      break;
  }
  return {.bodyAngleMod = kBracedTurn};
}

// Every other time, a lunge is followed by a sweep and a sweep by a lunge.
void VaryStroke(AttackSlot& weapon) {
  const bool sweeps = weapon.animation == AttackAnimation::Bounce;
  if (!sweeps && weapon.animation != AttackAnimation::BackAndBounce) return;
  if (TheRandom().Real(2) >= 1) return;
  weapon.animation = sweeps ? AttackAnimation::BackAndBounce : AttackAnimation::Bounce;
  // A new rand gives the next sweep a different width.
  weapon.rand = TheRandom().Real(3);
}

void MeleHit(const Instance& attacker, const Instance& target, Color color, int sparks) {
  // The wound sits on the side of the target that faces the attacker, half a width from its
  // centre.
  const Vec2 wound = target.Position() + Polar(target.HalfWidth(), target.DirectionTo(attacker));
  TheWorld().Create<obj_Flash>(wound, color);
  ProyectileHit(attacker, target, wound, sparks);
}

}  // namespace

AttackSlot Grenade(double dmg, double lvl) {
  AttackSlot grenade = HandWeapon(dmg, 400, lvl);
  grenade.name = "granade";
  grenade.type = AttackType::Granade;
  grenade.stun = 100;
  grenade.aoe = 100;
  grenade.proyectileSpeed = 5;
  return grenade;
}

ArmedRig::ArmedRig(CreatureKind kind) : obj_PlanetEnemy(kind) {
  // A negative hunger makes FeelWounds and GrowHungry return at once, so such a unit never sets
  // off in search of food.
  hunger = -1;
  spd = 200 / kSecond;
}

AttackSlot ArmedRig::Gun(double dmg) const {
  AttackSlot gun = HandWeapon(dmg, 500, Power);
  gun.animation = AttackAnimation::Front;
  return gun;
}

void ArmedRig::OnCreate() {
  obj_PlanetEnemy::OnCreate();
  ship = TheStage().LandedShip;
}

void ArmedRig::EscapeIfHurt() {
  // With maxHp 100 it stays at 25 and leaves at 24. Since beamTime is not touched, calling this
  // again during the beam does not start it over.
  if (hp >= maxHp * kEscapeShare) return;
  beaming = true;
  beamIn = false;
}

void ArmedRig::ServeIfTurned() {
  if (faction != kPlayerFaction) return;
  if (const auto* player = TheStage().MainPlayer.Get()) SetHome(player->Position());
  if (const auto* hold = ship.InPlay(); hold != nullptr && DistanceTo(*hold) < kSurrenderDist) hp = 0;
}

void ArmedRig::Strike(int slotIndex) {
  const AttackType type = slot.at(slotIndex).type;
  // A throw returns before the twist is reset, so it does not disturb the aim of a weapon in the
  // hand.
  if (type == AttackType::Granade) {
    CreateGranade(*this, Position(), slotIndex);
    return;
  }
  bodyAngleMod = 0;
  if (type == AttackType::Ranged) {
    // The shot starts about 15.6 ahead and as much to the weapon's side, not from the middle of
    // the body.
    const Vec2 muzzle = Position() + Polar(kMuzzleDist, angle + SideOf(slotIndex) * kMuzzleAngle);
    CreateProyectile(*this, muzzle, slotIndex);
  } else if (type == AttackType::Mele) {
    Stab(slotIndex);
  }
}

void ArmedRig::Stab(int slotIndex) {
  auto* target = objective.InPlay();
  // The reach counts from the bodies and not their centres. At distance 80, with a half height of
  // 25 and a target 50 wide, 5 remains, and a range of 5 still hits.
  if (target == nullptr || DistanceTo(*target) - HalfHeight() - target->Width() > slot.at(slotIndex).range)
    return;
  MeleHit(*this, *target, kRed, 10);
  DoDamage(*target, slotIndex);
}

void ArmedRig::PoseBody() {
  if (HasMoved()) {
    WalkImageIndex(*this);
  } else {
    frame = 0;
  }
  bigWeapon = Wield(kBigSlot);
}

WeaponPose ArmedRig::Wield(int slotIndex) {
  AttackSlot& weapon = slot.at(slotIndex);
  const engine::Timer& windUp = timer.at(slotIndex);
  // At rest the weapon tilts to 120 and the body's twist is left as it is.
  if (!windUp.IsRunning()) return {.angleMod = 120};

  const WeaponPose pose = MotionOf(weapon, windUp.Left() / weapon.animationRatio);
  const double mirror = -SideOf(slotIndex);
  // Two limited turns in a frame, first toward the braced stance and then toward the angle of the
  // motion. The twist is shared by all slots, so with two weapons wound up each pulls at it in
  // turn.
  bodyAngleMod = Rotate(bodyAngleMod, mirror * kBracedTurn, bodyRotation);
  bodyAngleMod = Rotate(bodyAngleMod, mirror * pose.bodyAngleMod, bodyRotation);
  // The stroke changes only as the wind-up ends, after this frame's pose is taken. Changing it
  // earlier would make the weapon jump in the middle of a motion.
  if (windUp.Left() <= 1) VaryStroke(weapon);
  return pose;
}

void ArmedRig::DrawWeapon(Canvas& canvas, Sprite weapon, int slotIndex, const WeaponPose& pose, double grip,
                          SpriteStyle style) const {
  const double side = SideOf(slotIndex);
  // A lunge cuts across the body.
  const double slant = slot.at(slotIndex).animation == AttackAnimation::BackAndBounce ? 30 : 0;
  // The first part sets the hand out to its side by the grip, and the second slides it along the
  // facing.
  const Vec2 hand =
      Polar(grip, angle + side * (90 + pose.dirAngleMod)) + Polar(pose.dist, angle - side * slant);
  // An angleMod of 90 is no tilt at all, so the resting 120 leans the weapon 30 toward its own
  // side.
  style.angle = angle - 90 + side * (pose.angleMod - 90);
  style.scale = {-side * scale, scale};
  DrawWithShadow(canvas, weapon, Position() + hand, ShadowOffset(), style);
}

void ArmedRig::DrawBody(Canvas& canvas) {
  DrawWeapon(canvas, bigWeaponSpr, kBigSlot, bigWeapon, kGripDist, {.tint = tint, .alpha = alpha});
  SpriteStyle style = Style();
  style.angle += bodyAngleMod;
  // A body that holds a weapon cannot change hands as it walks.
  if (bigWeaponSpr) style.scale = scale;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), style);
  DrawShield(canvas);
}

}  // namespace kelvoran
