/*
 * Draws the weapon button from the player's slots: first the face, then the weapons fitted onto
 * it, and the turning arrows over everything while the cooldown runs. Sprites are placed by their
 * size, not their origin, so weapons held at different points still sit in the middle.
 */
#include "hud/screen/weapon_button.h"

#include "assets/sprites.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"

namespace kelvoran {
namespace {

constexpr Paint kGloss{kWhite, 0.5};
// Across the rim of either face, in button diameters.
constexpr double kFace = 0.66;
constexpr Vec2 kGlossOffset{0, 3};

// A weapon's origin is where it is held, so here it is centred by its size, and made that tall.
void DrawWeapon(Canvas& canvas, Sprite weapon, Vec2 at, double height, double side = 1) {
  if (!weapon) return;
  if (weapon == spr_BareFist) {
    // The knuckle guard alone would be a speck, so the whole hand stands for it.
    const double scale = 0.6 * height / spr_BionicHand.width;
    // The hand is turned upright, so its width runs vertically. The shift moves its origin down
    // until its middle is on `at`: a width of 40 with the origin at 10 gives 20 - 10 = 10, before
    // scaling.
    const double toWrist = spr_BionicHand.width / 2.0 - spr_BionicHand.originX;
    canvas.Draw(spr_BionicHand, at + Vec2{0, toWrist * scale}, {.scale = scale, .angle = 90});
    return;
  }
  const double scale = height / weapon.height;
  // Mirroring flips the picture about its origin, so the sideways shift changes sign too: a width
  // of 30 with the origin at 5 gives -10, or 10 when mirrored.
  const Vec2 offCentre{side * (weapon.originX - weapon.width / 2.0), weapon.originY - weapon.height / 2.0};
  canvas.Draw(weapon, at + offCentre * scale, {.scale = {side * scale, scale}});
}

void DrawSmallWeaponsIcon(Canvas& canvas, Vec2 at, double d, Sprite right, Sprite left) {
  DrawRomboid(canvas, at, kFace * d, kFace * d, kWhite);
  DrawRomboid(canvas, at, 0.6 * d, 0.6 * d, kDarkGrey);
  DrawRomboid(canvas, at + kGlossOffset, 0.6 * d - 3, 0.6 * d - 3, kGloss);
  // One empty slot is simply left blank; the text needs both empty.
  if (!right && !left) DrawTextBorder(canvas, at, "No small#weapons", {.font = font_Hud});
  DrawWeapon(canvas, right, at + Vec2{d / 8, 0}, 0.7 * d);
  DrawWeapon(canvas, left, at - Vec2{d / 8, 0}, 0.7 * d, -1);
}

void DrawBigWeaponIcon(Canvas& canvas, Vec2 at, double d, Sprite weapon) {
  canvas.Circle(at, kFace / 2 * d, kWhite);
  canvas.Circle(at, 0.3 * d, kDarkGrey);
  // At a diameter of 100 the gloss has a radius of 27 and sits 3 lower, so it meets the grey
  // disc's foot at 30.
  canvas.Circle(at + kGlossOffset, 0.3 * d - 3, kGloss);
  if (!weapon) DrawTextBorder(canvas, at, "No big#weapon", {.font = font_Hud});
  DrawWeapon(canvas, weapon, at, 0.8 * d);
}

}  // namespace

void WeaponButton::Draw(Canvas& canvas, const Cockpit& cockpit) {
  const HudLayout& layout = cockpit.hud.layout;
  const auto& slot = cockpit.player.slot;
  const double face = kFace * layout.iconDiameter;
  canvas.MarkButton(Rect::Around(layout.weaponIcon, face, face), Canvas::Press::Picture, layout.weaponIcon);
  if (cockpit.player.equipedWeapon == WeaponSet::Small) {
    DrawSmallWeaponsIcon(canvas, layout.weaponIcon, layout.iconDiameter, slot[kRightSlot].weaponSprite,
                         slot[kLeftSlot].weaponSprite);
  } else {
    DrawBigWeaponIcon(canvas, layout.weaponIcon, layout.iconDiameter, slot[kBigSlot].weaponSprite);
  }

  // The angle is kept while no arrows show, so the next cooldown turns on from there.
  if (cockpit.hud.weaponCln <= 0) return;
  weaponAngle -= 1;
  canvas.Draw(spr_ChangeWeapon, layout.weaponIcon,
              {.scale = layout.iconScale, .angle = weaponAngle, .tint = kGreen});
}

}  // namespace kelvoran
