/*
 * Draws animals as separate limbs that sway by counters, and as one whole sprite while they
 * attack. PoseBody settles the pose and advances the counters, and DrawBody reads both, so a
 * change of pose has to come before the drawing. Offsets and sizes are worked out from the
 * counters afresh at each drawing, and DrawLimb turns them from the body's directions into the
 * world's. The subclasses supply the legs, and may add to either stage.
 */
#include "creatures/species/articulated.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

// A counter that climbs by `step` a frame, and starts over once it has passed `period`.
struct Rhythm {
  double step;
  double period;

  // The count never passes the period, which keeps Swing from falling below 0. The arms climb to
  // 19.8 and, as 20.1 would be too much, go back to 0, which makes 67 frames a round.
  double Next(double count) const { return count + step > period ? 0 : count + step; }
};

constexpr Rhythm kArmRhythm{0.3, 20};
constexpr Rhythm kHeadRhythm{0.6, 10};
constexpr Rhythm kTailRhythm{0.1, 6};

constexpr double armsDist = 20;
constexpr double kArmReach = 10;
constexpr double kHeadSetBack = 5;
// The height of what trails on the ground.
constexpr double kLowHeight = 0.2;
constexpr double kTailAtRest = 4;

// Walking, its right foot is ahead and its left one behind, the more so the larger it looms.
constexpr double kVoldoStride = 10;
constexpr double kVoldoHeelBack = 5;
constexpr double kVoldoGuardArmor = 30;
constexpr double kVoldoOpenArmor = 10;

// Out from 0 to half the period, and back.
double Swing(double count, double period) { return std::min(count, period - count); }

}  // namespace

Articulated::Articulated(CreatureKind kind, Sprite chest, Sprite arm, Sprite head)
    : Animal(kind), chestSpr(chest), armSpr(arm), headSpr(head) {}

void Articulated::PoseBody() {
  // The limb counters stand still during an attack, so the sway resumes where it left off.
  if (attackAnimationCount > 0) {
    pose = Pose::Attacking;
    AttackAnimationSprite();
    return;
  }
  pose = HasMoved() ? Pose::Walking : Pose::Standing;
  armsAnimationCount = kArmRhythm.Next(armsAnimationCount);
  headAnimationCount = kHeadRhythm.Next(headAnimationCount);
}

void Articulated::DrawBody(Canvas& canvas) {
  if (pose == Pose::Attacking) {
    DrawLimb(canvas, currentSprite, {}, scale, 1, frame);
    return;
  }
  DrawLegs(canvas);
  DrawLimb(canvas, chestSpr, {}, scale, scale);
  DrawArms(canvas);
  DrawHead(canvas);
}

void Articulated::DrawLimb(Canvas& canvas, Sprite limb, Vec2 offset, engine::Scale size, double height,
                           double limbFrame) const {
  const Vec2 at = Position() + Polar(offset.x, angle) + Polar(offset.y, angle - 90);
  DrawWithShadow(canvas, limb, at, ShadowOffset(height), {limbFrame, size, angle, tint, alpha});
}

double Articulated::ArmLead() const {
  return (kArmReach - Swing(armsAnimationCount, kArmRhythm.period)) * scale;
}

// The arm on its way forward is lifted, and so looks a little larger.
void Articulated::DrawArms(Canvas& canvas) const {
  const double half = kArmRhythm.period / 2;
  // At a count of 15, walking at scale 1, ArmLead is 5 and growing, the lift is 5 and the swell
  // 0.1: the right arm is drawn at 1.1 of its size and the left at 0.9.
  const double lift =
      armsAnimationCount > half ? Swing(armsAnimationCount - half, half) : -Swing(armsAnimationCount, half);
  const double swell = lift / (pose == Pose::Walking ? 50 : 100);
  const Vec2 shoulder{ArmLead(), armsDist * scale};
  const double left = scale * (1 - swell);
  DrawLimb(canvas, armSpr, shoulder, scale * (1 + swell), scale);
  // One sprite serves both arms, as the negative half of the scale mirrors it.
  DrawLimb(canvas, armSpr, -shoulder, {left, -left}, scale);
}

void Articulated::DrawHead(Canvas& canvas) const {
  const double period = kHeadRhythm.period;
  const double lift =
      headAnimationCount > period / 2 ? period - headAnimationCount : headAnimationCount - period;
  const double swell = lift / (pose == Pose::Walking ? 100 : 200);
  // Runs from -5 up to 0 and back, so the head never goes ahead of the body's centre.
  const double nod = Swing(headAnimationCount, period) - kHeadSetBack;
  DrawLimb(canvas, headSpr, {nod * scale, 0}, scale * (1 + swell), scale);
}

obj_Scheegle::obj_Scheegle()
    : Articulated(CreatureKind::Scheegle, spr_ScheegleChest, spr_ScheegleArm, spr_ScheegleHead) {}

void obj_Scheegle::PoseBody() {
  Articulated::PoseBody();
  if (pose == Pose::Walking) legsAnimationCount = kTailRhythm.Next(legsAnimationCount);
}

void obj_Scheegle::DrawLegs(Canvas& canvas) const {
  const double tailFrame = pose == Pose::Walking ? legsAnimationCount : kTailAtRest;
  DrawLimb(canvas, spr_ScheegleTale, {}, scale, kLowHeight * scale, tailFrame);
}

obj_Voldo::obj_Voldo() : Articulated(CreatureKind::Voldo, spr_VoldoChest, spr_VoldoArm, spr_VoldoHead) {}

// Standing, it keeps the armour of its last pose.
void obj_Voldo::PoseBody() {
  // The base goes first, because the armour depends on the pose it chooses.
  Articulated::PoseBody();
  if (pose == Pose::Attacking) armor = kVoldoOpenArmor;
  if (pose == Pose::Walking) {
    armor = kVoldoGuardArmor;
    TurnToward(direction);
  }
}

void obj_Voldo::DrawBody(Canvas& canvas) {
  Articulated::DrawBody(canvas);
  DrawShield(canvas);
}

void obj_Voldo::DrawLegs(Canvas& canvas) const {
  // At scale 1 the right foot is 5 ahead and at scale 2 it is 15, since the stride grows with the
  // scale and the heel does not.
  const Vec2 hip{pose == Pose::Walking ? kVoldoStride * scale - kVoldoHeelBack : 0, HalfWidth() / 2};
  DrawLimb(canvas, spr_VoldoLeg, hip, scale, kLowHeight * scale);
  DrawLimb(canvas, spr_VoldoLeg, -hip, {scale, -scale}, kLowHeight * scale);
}

double obj_Voldo::ArmLead() const {
  // The guard keeps the arms at full reach instead of letting them swing.
  return pose == Pose::Walking ? kArmReach * scale : Articulated::ArmLead();
}

}  // namespace kelvoran
