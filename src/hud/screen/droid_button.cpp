/*
 * Draws the droid's button, either as its present mode or as the menu of commands, depending on
 * whether the droid is selected. Draw advances the animation first, and the menu's methods only
 * read it, so the signs keep their rhythm whichever view is shown. The shield's ripple belongs to
 * the caller and is lent to both views. Places and sizes come from the HUD layout.
 */
#include "hud/screen/droid_button.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/controls.h"
#include "hud/screen/badges.h"
#include "hud/screen/shield_ripple.h"

namespace kelvoran {
namespace {

// Ten burst frames a second: a burst runs from 0 to 7 in about 0.7 seconds, or 0.35 in attack
// mode, where it is advanced twice.
constexpr double attackIndexMod = 10 / kSecond;
constexpr double kLastBurstFrame = 7;
constexpr Vec2 kHalfLine{0, 10};

void DrawCaption(Canvas& canvas, Vec2 at, std::string_view text, Color color = kWhite) {
  DrawTextBorder(canvas, at, text, {.color = color, .font = font_Hud});
}

// Shared by AutoFoot and DrawPresentMode, so that the measured word and the drawn one stand at the
// same place.
Vec2 AutoAt(const HudLayout& layout) { return layout.rurivoIcon + Vec2{0, 1.2 * layout.iconRadius}; }

}  // namespace

double AutoFoot(const HudLayout& layout) {
  // The word is centred on its place, so half its height lies below: centred at 110 and 20 high,
  // it ends at 120.
  return AutoAt(layout).y + MeasureTextBorder("Auto", {.font = font_Hud}).y / 2;
}

void DroidButton::Draw(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple) {
  AdvanceBurst();
  // The scout and collect signs turn only while ShowsModes holds; the burst above advances
  // regardless.
  if (ShowsModes(cockpit)) iconRotation += 1;
  if (cockpit.rUrivo.selected) {
    DrawMenu(canvas, cockpit, ripple);
  } else {
    DrawPresentMode(canvas, cockpit, ripple);
  }
}

void DroidButton::DrawMenu(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple) const {
  const HudLayout& layout = cockpit.hud.layout;
  const Vec2 automatic = layout.EntryAt(DroidCommand::Auto);
  canvas.Draw(spr_rUrivoIcon, automatic, {.scale = layout.iconScale});
  MarkPicture(canvas, spr_rUrivoIcon, automatic, layout.iconScale);
  DrawCaption(canvas, automatic + kHalfLine, "Auto");

  const Vec2 scout = layout.EntryAt(DroidCommand::Scout);
  canvas.Draw(spr_ScoutIcon, scout, {.scale = layout.iconScale, .angle = iconRotation});
  MarkPicture(canvas, spr_ScoutIcon, scout, layout.iconScale);
  DrawCaption(canvas, scout, "Scout");

  DrawAttackEntry(canvas, cockpit);

  const Vec2 collect = layout.EntryAt(DroidCommand::Collect);
  canvas.Draw(spr_GatherIcon, collect, {ShimmerFrame(), layout.iconScale, iconRotation});
  MarkPicture(canvas, spr_GatherIcon, collect, layout.iconScale);
  DrawCaption(canvas, collect, "Collect");

  const Vec2 shield = layout.EntryAt(DroidCommand::Shield);
  ripple.Draw(canvas, shield, layout.iconDiameter);
  // Dividing by the sprite's width makes the marked picture as wide as the button: a diameter of
  // 64 and a sprite of 256 give a scale of 0.25.
  MarkPicture(canvas, spr_EnergyShield, shield, layout.iconDiameter / spr_EnergyShield.width);
  DrawCaption(canvas, shield, "Shield");
}

void DroidButton::DrawAttackEntry(Canvas& canvas, const Cockpit& cockpit) const {
  const HudLayout& layout = cockpit.hud.layout;
  const Vec2 at = layout.EntryAt(DroidCommand::Attack);
  const auto drawBurst = [&](Color tint, double alpha) {
    // The frame is drawn 1.4 diameters wide because the burst fills only its middle. The button
    // marked below is therefore smaller than the sprite.
    const double scale = 1.4 * layout.iconDiameter / spr_Explosion.width;
    canvas.Draw(spr_Explosion, at, {Round(attackIndex), scale, attackIconAngle, tint, alpha});
  };
  // The burst fills the middle of its frames, about a button across.
  const double burst = layout.iconDiameter;
  // Marked ahead of the branches, so the entry has its button even without a weapon or while it
  // cools.
  canvas.MarkButton(Rect::Around(at, burst, burst), Canvas::Press::Picture, at);

  // Tested before the cooldown, so a droid without a weapon shows that and no seconds.
  if (!cockpit.rUrivo.HasWeapon()) {
    drawBurst(kDarkGrey, 0.8);
    DrawCaption(canvas, at - kHalfLine, "Attack");
    DrawCaption(canvas, at + kHalfLine, "No weapon", kRed);
  } else if (const double cooling = cockpit.rUrivo.attackCln; cooling > 0) {
    drawBurst(kGrey, 1);
    DrawCaption(canvas, at, ShownNumber(Round(cooling / kSecond)));
  } else {
    drawBurst(kWhite, 1);
    DrawCaption(canvas, at, "Attack");
  }
}

void DroidButton::DrawPresentMode(Canvas& canvas, const Cockpit& cockpit, ShieldRipple& ripple) {
  const HudLayout& layout = cockpit.hud.layout;
  const Vec2 at = layout.rurivoIcon;
  std::string_view name;
  // Hack has no sign of its own and shows only its name with the face.
  switch (cockpit.rUrivo.mode) {
    case DroidMode::Scout:
      canvas.Draw(spr_ScoutIcon, at, {.scale = layout.iconScale, .angle = iconRotation});
      name = "Scout";
      break;
    case DroidMode::Attack:
      // In earnest it bursts twice as fast.
      AdvanceBurst();
      canvas.Draw(spr_AttackIcon, at, {Round(attackIndex), layout.iconScale, attackIconAngle});
      name = "Attack";
      break;
    case DroidMode::Gather:
      canvas.Draw(spr_GatherIcon, at, {ShimmerFrame(), layout.iconScale, iconRotation});
      name = "Collect";
      break;
    case DroidMode::Protect:
      ripple.Draw(canvas, at, layout.iconDiameter);
      name = "Shield";
      break;
    case DroidMode::Hack:
      name = "Hack";
      break;
  }
  // Drawn after the sign so that the face lies on top of it.
  canvas.Draw(spr_rUrivoIcon, at, {.scale = layout.iconScale});
  MarkPicture(canvas, spr_rUrivoIcon, at, layout.iconScale);
  DrawCaption(canvas, at + kHalfLine, name);
  if (cockpit.rUrivo.modeIsOnAuto) DrawCaption(canvas, AutoAt(layout), "Auto");
}

void DroidButton::AdvanceBurst() {
  attackIndex += attackIndexMod;
  // AdvanceBurst leaves the index at 7 or below, so the rounded frame never passes the last. A new
  // angle is picked only on the return to 0, which keeps each burst steady while it runs.
  if (attackIndex <= kLastBurstFrame) return;
  attackIndex = 0;
  attackIconAngle = TheRandom().Real(360);
}

}  // namespace kelvoran
