/*
 * Sets up a fighter with a gun in the left slot and a cleaver in the right, both moved by the
 * wind-up motions of ArmedRig. Its body is posed and drawn by obj_PlanetEnemy instead, because
 * ArmedRig's own versions handle a single big weapon.
 */
#include "creatures/rig/shork_boss.h"

#include "assets/sprites.h"

namespace kelvoran {
namespace {

constexpr double kCleaverFrame = 0;
constexpr double kGunFrame = 2;

AttackSlot Weapon(AttackType type, AttackAnimation animation, double attacksASecond, double lvl) {
  AttackSlot weapon;
  weapon.type = type;
  weapon.animation = animation;
  weapon.lvl = lvl;
  // At Power 3 the gun makes 0.45 attacks a second, one in about 2.2 seconds, and the cleaver 0.3,
  // one in about 3.3. The rate must not be zero.
  weapon.fireRate = kSecond / attacksASecond;
  weapon.animationRatio = weapon.fireRate / 100;
  return weapon;
}

}  // namespace

obj_ShorkBoss::obj_ShorkBoss() : ArmedRig(CreatureKind::ShorkBoss) {
  SetIdentity(BioKind::Shork);
  faction = Index(BioKind::Shork);
  // Set before the stats below, which are worked out from it.
  tier = Power = 3;
  SetBody(spr_Shork, 150, spr_ShorkParts);
  bloodColor = kMagenta;
  walkArray = {0, 1, 2, 0, 3, 4, 4, 3};

  hp = maxHp = 1 + Power;
  armor = 2 * Power;
  effectsResist = 4.5 * Power;
  iceResist = fireResist = elecResist = Power;
  spd = 0.3 * Power;
  bodyRotation = 160 / kSecond;
  perception = 0;
  // ArmedRig switched hunger off with -1. Zero turns it on again, so this one does look for food.
  hunger = 0;

  AttackSlot& gun = slot[kLeftSlot] = Weapon(AttackType::Ranged, AttackAnimation::Front, 0.15 * Power, Power);
  gun.range = 5 + 50 * Power;
  gun.dmg = Power;
  gun.dispersion = 1;

  AttackSlot& cleaver = slot[kRightSlot] =
      Weapon(AttackType::Mele, AttackAnimation::BackAndBounce, 0.1 * Power, Power);
  cleaver.range = 5;
  cleaver.dmg = 5 * Power;
  cleaver.aoe = 2 * Power;
}

void obj_ShorkBoss::PoseBody() {
  obj_PlanetEnemy::PoseBody();
  leftWeapon = Wield(kLeftSlot);
  rightWeapon = Wield(kRightSlot);
}

void obj_ShorkBoss::DrawBody(Canvas& canvas) {
  // The hands move outward as the body grows: 35 at scale 1.
  const double grip = 15 + 20 * scale;
  DrawWeapon(canvas, spr_ShorkWeapon, kLeftSlot, leftWeapon, grip,
             {.frame = kGunFrame, .tint = kCyan, .alpha = alpha});
  DrawWeapon(canvas, spr_ShorkWeapon, kRightSlot, rightWeapon, grip,
             {.frame = kCleaverFrame, .tint = kCyan, .alpha = alpha});
  obj_PlanetEnemy::DrawBody(canvas);
}

}  // namespace kelvoran
