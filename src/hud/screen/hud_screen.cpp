/*
 * Draws the HUD in one pass, back to front, from the state that the cockpit refers to and the
 * positions in its layout. The bars, hotbar, radar and plain buttons come first, then the buttons
 * that keep animation state of their own, and the tutorial's arrows over those. Pictures mark
 * where they can be pressed as they are drawn. The controls' own areas are marked after all of
 * them, so that these win where two overlap.
 */
#include "hud/screen/hud_screen.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/quest.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/controls.h"
#include "hud/screen/gauges.h"
#include "hud/screen/radar.h"

namespace kelvoran {
namespace {

void DrawRadar(Canvas& canvas, const Cockpit& cockpit) {
  const HudLayout& layout = cockpit.hud.layout;
  DrawMapIcon(canvas, layout.mapIcon, layout.mapIconRadius, cockpit.player);
  // The press area takes in the outer ring: at a radius of 50 the square is 2 * 1.1 * 50 = 110
  // wide.
  const double rim = 2 * kRadarRim * layout.mapIconRadius;
  canvas.MarkButton(Rect::Around(layout.mapIcon, rim, rim), Canvas::Press::Picture, layout.mapIcon);
  DrawTextBorder(canvas, layout.mapIcon - Vec2{0, layout.mapIconRadius}, "Map",
                 {.scale = ReducedScale(cockpit.hud)});
}

void DrawPlainButtons(Canvas& canvas, const Cockpit& cockpit) {
  const HudLayout& layout = cockpit.hud.layout;
  const double scale = ReducedScale(cockpit.hud);
  const auto draw = [&](Sprite picture, Vec2 at, const SpriteStyle& style) {
    canvas.Draw(picture, at, style);
    MarkPicture(canvas, picture, at, style.scale);
  };
  draw(spr_ZoomIn, layout.zoomInGUI, {});
  draw(spr_ZoomOut, layout.zoomOutGUI, {});
  if (ShowsOptions(cockpit)) draw(spr_Options, layout.optionsIcon, {.scale = scale, .alpha = 0.25});
  draw(spr_Save, layout.saveIcon, {.scale = scale, .alpha = 0.25});
  // The negative horizontal scale mirrors the picture.
  draw(spr_Ask, layout.rurivoAsk, {.scale = {-layout.iconScale, layout.iconScale}, .alpha = 0.5});

  if (const obj_Player& player = cockpit.player; player.beamSave && player.beamTime > 0) {
    // What is left between beamTime and beamMax, rounded up: 1.2 seconds show as 2, and 0 only
    // once nothing is left.
    const double seconds = std::ceil((player.beamMax - player.beamTime) / kSecond);
    DrawTextShadow(canvas, layout.saveIcon, ShownNumber(seconds), {.scale = scale});
  }
}

void DrawTipDots(Canvas& canvas, const Cockpit& cockpit) {
  for (const Control& control : LiveControls(cockpit)) {
    if (const std::optional<Vec2> dot = control.TipDot()) DrawTip(canvas, *dot, cockpit.hud.layout.tipScale);
  }
}

// Whatever reads the screen learns where each control takes the pointer, drawn or not. The first control that
// holds a press takes it, so they are marked from the last: as with buttons drawn over each other, the one
// marked later is the one pressed.
void MarkControls(Canvas& canvas, const Cockpit& cockpit) {
  // Held in a variable because both reverse iterators must come from the same vector.
  const std::vector<Control> controls = LiveControls(cockpit);
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if (const auto* disc = std::get_if<Control::Disc>(&control->area)) {
      canvas.MarkButton(Rect::Around(disc->centre, 2 * disc->radius, 2 * disc->radius), Canvas::Press::Reach);
    } else {
      // std::get throws unless the area is a Rect, so a third kind of area would need its own
      // branch here.
      canvas.MarkButton(std::get<Rect>(control->area), Canvas::Press::Reach, control->icon);
    }
  }
}

}  // namespace

void HudScreen::Draw(Canvas& canvas, const Cockpit& cockpit, const LootCounter& loot) {
  auto& [hud, player, droid] = cockpit;
  // Comes before DrawBars, so that the bars get the capped value. It changes the player itself,
  // const cockpit or not: a shield of 120 with a maximum of 100 becomes 100. With a maximum of
  // zero the shield is left alone.
  if (player.maxShield > 0) player.shield = std::min(player.shield, player.maxShield);

  DrawBars(canvas, hud.layout, player);
  DrawHotbar(canvas, hud.layout, hud.hotbar);
  DrawRadar(canvas, cockpit);
  DrawPlainButtons(canvas, cockpit);
  DrawTipDots(canvas, cockpit);
  home_.Draw(canvas, hud, loot);
  weapon_.Draw(canvas, cockpit);
  if (ShowsModes(cockpit)) modes_.Draw(canvas, cockpit, ripple_);
  droid_.Draw(canvas, cockpit, ripple_);
  if (hud.tips) DrawTutorial(canvas, cockpit);
  MarkControls(canvas, cockpit);
}

void HudScreen::DrawTutorial(Canvas& canvas, const Cockpit& cockpit) {
  const HudLayout& layout = cockpit.hud.layout;
  const int step = TheState().Quest;
  if (step == kQuestMarkRoute) arrow_.TextArrow(canvas, layout.mapIcon, -45, layout.iconDiameter, "Open#Map");
  // The mode steps point at icons that are drawn only while ShowsModes holds, so without it there
  // is no arrow either.
  if ((step != kQuestSpeedMode && step != kQuestStealthMode) || !ShowsModes(cockpit)) return;

  // Two stages: first the button that opens the menu, then, once it is open, the entry that the
  // step asks for.
  if (!cockpit.hud.playerSelected) {
    arrow_.TextArrow(canvas, layout.changeIcon, 90, layout.iconRadius, "Open#Modes");
  } else if (step == kQuestSpeedMode) {
    arrow_.TextArrow(canvas, layout.EntryAt(ModesEntry::Speed), 180, layout.iconRadius, "Select#Speed");
  } else {
    arrow_.TextArrow(canvas, layout.EntryAt(ModesEntry::Stealth), 180, layout.iconRadius, "Select#Stealth");
  }
}

}  // namespace kelvoran
