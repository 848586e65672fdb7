/*
 * Draws the character in layers: the outlines of running blows, then the body, then a fist in
 * flight over it. OnDraw also advances the walking picture, which the suit's footfalls read in the
 * next step. DrawFigure places weapons and trunk by offsets from the figure's centre, with the
 * weapons first so that the trunk lies over them and can turn with one of them.
 */
#include "actors/player/figure.h"
#include "assets/sprites.h"
#include "core/toolkit/shapes.h"
#include "planet/player/character.h"
#include "planet/player/weapon_pose.h"

namespace kelvoran {
namespace {

constexpr double kBigWeaponScale = 1.5;
// The frame of a small weapon's picture that shows the left arm holding it.
constexpr double kLeftHandFrame = 2;
constexpr int kOutlineExtraPoints = 5;

const std::optional<WornItem>& ItemIn(const CharEquipment& equipment, int slotIndex) {
  if (slotIndex == kBigSlot) return equipment.bigWeapon;
  return slotIndex == kLeftSlot ? equipment.leftWeapon : equipment.rightWeapon;
}

}  // namespace

void obj_Char::OnDraw(Canvas& canvas) {
  DrawSwingOutlines(canvas);
  // A character that has not moved goes straight back to the standing picture.
  if (Position() == previous) {
    frame = 0;
  } else {
    WalkImageIndex(*this);
  }
  if (drawReflex) {
    for (const double side : {90, -90})
      EmitJet(Position() + Polar(HalfWidth(), angle + side), direction + 180);
  }

  // What the step has tinted it shows before the look is chosen afresh. A beam does not fade it.
  figureTint_ = tint;
  alpha = 1;
  ChooseLook();
  DrawBodyAndDecoy(canvas, /*withShadow=*/true);
  if (fistOut) {
    canvas.Draw(spr_BionicShootHand, fistAt,
                {.angle = Direction(Position(), fistAt) + 90, .tint = tint, .alpha = alpha});
  }
}

void obj_Char::DrawSwingOutlines(Canvas& canvas) const {
  for (int index = 0; index < kWeaponSlots; ++index) {
    if (!timer[index].IsRunning() || !IsSwung(slot[index])) continue;
    const Swing swing = SwingOf(index);
    // The swing's angle counts to either side of the facing, so a sweep of 45 is a cone 90 wide.
    DrawCone(canvas, swing.weaponPoint, angle, 2 * swing.damageAngle, swing.damageRange, kOutlineExtraPoints,
             {kRed, 0.5});
  }
}

void obj_Char::DrawFigure(const Figure& figure) const {
  double bodyAngleMod = 0;
  // The order matters: a later weapon that leads the trunk replaces the turn of an earlier one.
  for (const int index : {kLeftSlot, kRightSlot, kBigSlot}) {
    if (!ShowsWeapon(index)) continue;
    const WeaponPose pose = PoseOf(index, slot[index], timer[index]);
    DrawWeapon(figure, index, pose);
    if (LeadsTrunk(index)) bodyAngleMod = pose.bodyAngleMod;
  }
  DrawTrunk(figure, bodyAngleMod);
}

// During a switch both sets are there.
bool obj_Char::ShowsWeapon(int slotIndex) const {
  return slot.at(slotIndex).weaponSprite && (Wields(slotIndex) || weaponCln > 0);
}

// Whether the trunk turns with that weapon, in place of those before it.
bool obj_Char::LeadsTrunk(int slotIndex) const {
  using enum AttackAnimation;
  if (!timer.at(slotIndex).IsRunning()) return false;
  // The right weapon comes after the left and must earn the lead. If the left one's animation is
  // Front, a right Bounce still takes over, but a right Front leaves the trunk to the left.
  if (slotIndex != kRightSlot) return true;
  const AttackAnimation right = slot[kRightSlot].animation;
  const bool reaches = right == Front || right == BackAndBounce;
  return right == Bounce || (reaches && slot[kLeftSlot].animation != Front);
}

void obj_Char::DrawWeapon(const Figure& figure, int slotIndex, const WeaponPose& pose) const {
  const bool left = slotIndex == kLeftSlot;
  const double size = slotIndex == kBigSlot ? kBigWeaponScale * scaleX : scaleX;
  // The left weapon is the same picture mirrored, by a negative width.
  SpriteStyle style{.frame = left ? kLeftHandFrame : 0,
                    .scale = {left ? -size : size, size},
                    .angle = angle - pose.angleMod,
                    .tint = figureTint_};
  if (weaponCln > 0) {
    // True when the slot belongs to the set now equipped: both big, or both small.
    const bool takenUp = (slotIndex == kBigSlot) == (equipedWeapon == WeaponSet::Big);
    style.tint = kOrange;
    // The sets cross-fade: with 15 of 20 frames left, the new one shows at 0.25 and the old one at
    // 0.75.
    style.alpha = takenUp ? 1 - weaponCln / weaponMaxCln : weaponCln / weaponMaxCln;
  }

  // Out to the shoulder, swung about the centre by the pose and mirrored by the side, then pushed
  // forward along the facing.
  const Vec2 hand = Polar(ShoulderDistance(), angle + SideOf(slotIndex) * (90 + pose.dirAngleMod)) +
                    Polar(pose.dist, angle);
  figure.Draw(slot.at(slotIndex).weaponSprite, hand, style);
  // The bionic hand holds the right and the big weapon. While it is out, OnDraw shows it in flight
  // instead.
  if (!left && !fistOut) {
    figure.Draw(spr_BionicHand, hand,
                {.scale = bodyScale, .angle = style.angle + 90, .tint = style.tint, .alpha = style.alpha});
  }
  if (const auto& item = ItemIn(equipment, slotIndex)) {
    // The addon keeps the weapon's scale, tint and fading, but has its own frame and turns by
    // itself.
    style.frame = item->addonIndex;
    style.angle = addonAngle;
    figure.Draw(item->addonSprite, hand, style);
  }
}

void obj_Char::DrawTrunk(const Figure& figure, double bodyAngleMod) const {
  const double facing = angle + bodyAngleMod;
  SpriteStyle style{.frame = frame, .scale = bodyScale, .angle = facing + 90, .tint = figureTint_};
  figure.Draw(sprite, {}, style);
  if (const auto& suit = equipment.suit) {
    figure.Draw(suit->addonSprite, {},
                {.frame = suit->addonIndex, .scale = bodyScale, .angle = addonAngle, .tint = figureTint_});
  }
  // The shoulder has no walking pictures, so the trunk's frame must not carry over. It does turn
  // with the trunk.
  style.frame = 0;
  figure.Draw(fistOut ? spr_BionicShootShoulder : spr_BionicShoulder, Polar(ShoulderDistance(), facing - 90),
              style);
}

}  // namespace kelvoran
