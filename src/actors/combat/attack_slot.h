#pragma once

#include <string>

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_ProyectileParent;

enum class AttackType { None, Ranged, Mele, Granade, Kamikaze };
// How the body or the weapon moves during the attack.
enum class AttackAnimation { None, Bounce, BackAndBounce, Front, Back };
enum class TelegraphArea { Column, Cone, Circle };

// What a hit does to its target. Chances are percentages.
struct Harm {
  double dmg = 0;
  // Passes the shield and ordinary armour.
  double trueDmg = 0;
  double iceDmg = 0;
  double fireDmg = 0;
  double elecDmg = 0;
  double armorPen = 0;
  double lifeSteal = 0;
  double critical = 1;
  double push = 0;
  double stun = 0;
  double lethal = 0;
};

// Levels, 0 for none. Tiers multiply them, so they are reals.
struct WeaponTraits {
  // Five pellets in place of one shot.
  double dispersion = 0;
  // A continuous beam.
  double eraser = 0;
  double aoe = 0;
  double seeker = 0;
  double bouncer = 0;

  double viral = 0;
  double slower = 0;
  double blinder = 0;
  double weakener = 0;
  double haunter = 0;

  double alchemical = 0;
  // Shown as "Dissector".
  double teacher = 0;
  double ninja = 0;
  double reaper = 0;
  // The bonus of the first attack out of stealth.
  double assasin = 0;

  // Shown on the stat sheets only.
  double efficient = 0;
  double ankh = 0;
  double scent = 0;
};

struct ShotLook {
  // Empty for the plain shot.
  Sprite proyectileSprite;
  // Of the flashes; the shot itself takes its side's colour.
  Color proyectileColor = kRed;
  bool proyectileCasings = true;
  // Of a throw.
  double proyectileSpeed = 0;
  // Of a homing shot, in degrees a frame.
  double proyectileRotation = 0;
};

struct AttackPose {
  Sprite weaponSprite;
  AttackAnimation animation = AttackAnimation::None;
  // A hundredth of the fire interval, which turns the running timer into a percentage.
  double animationRatio = -1;
  double onShootAnimation = 0;
  double rechargeCount = 0;
  double rand = 0;
  bool animationMirror = false;
  Sprite attackAnimationSprite;
  // The sprite's last frame, the pose's length, and sprite frames a step.
  double attackAnimationSpriteNumber = 0;
  double attackAnimationLength = 0;
  double attackAnimationRatio = 0;
};

// The area that a creature marks during its wind-up, and the moves that go with the blow.
struct Telegraph {
  bool attackTeleg = true;
  TelegraphArea attackTelegArea = TelegraphArea::Column;
  double attackTelegAngle = 0;
  double attackTelegLength = 0;
  double attackTelegWidth = 0;
  // The centre of the area.
  double attackX = 0;
  double attackY = 0;
  // Speeds; above 0 makes the attack a jump or a charge.
  double attackJump = 0;
  double attackCharge = 0;
  // The rest that it imposes on the next attack.
  double attackCln = 0;
};

// One way of attacking. A shot carries a copy of the slot that fired it, so it outlives its weapon.
struct AttackSlot : Harm, WeaponTraits, ShotLook, AttackPose, Telegraph {
  bool IsArmed() const { return fireRate > 0; }

  AttackType type = AttackType::Ranged;
  std::string name = "none";
  double lvl = 0;
  double range = 0;
  double aoeRange = 0;
  // Frames between attacks.
  double fireRate = 0;
  // A ship fires at a target within this many degrees of its nose.
  double attackAngle = 60;
  // Where the muzzle lies, from the facing.
  double shootAngle = 0;

  bool activeAttack = true;
  // A fire cycle is under way; 0 lets a new one start.
  double onFireRate = 0.5;
  // The slot's timer has run out.
  bool attackOk = false;
  // A ship's trajectory has the target in this slot's sights.
  bool attack = false;
  // The last shot fired, which for an eraser is its one beam.
  Handle<obj_ProyectileParent> proyectile;
};

// Slots 0 to 2 are weapons, each re-armed by the actor's timer of the same number.
inline constexpr int kRightSlot = 0;
inline constexpr int kLeftSlot = 1;
inline constexpr int kBigSlot = 2;
inline constexpr int kWeaponSlots = 3;
// What the body itself does in a collision or a charge.
inline constexpr int kBodySlot = 3;

}  // namespace kelvoran
