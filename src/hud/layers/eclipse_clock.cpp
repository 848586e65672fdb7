/*
 * Turns the time left to the sun's eclipse into a planet's dark state and into the text at the top
 * of the screen. Start derives that time from the game state, the overlay lowers it each step, and
 * RunWindow checks it and passes a change on to the planet's actors. The text functions share
 * WordsAt, EclipseLook and EclipseTextAt, so the places they report match what is drawn.
 */
#include "hud/layers/eclipse_clock.h"

#include <algorithm>
#include <string>

#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "creatures/species/solargon_planet.h"
#include "hud/layout.h"
#include "planet/level/planet_controller.h"
#include "worldgen/orrery.h"

namespace kelvoran {
namespace {

void TellPlanet(bool dark) {
  for (auto& level : TheWorld().All<obj_PlanetController>()) {
    level.eclipse = dark;
    if (!dark) level.allDead = false;
  }
  for (auto& bush : TheWorld().All<obj_PlaceToHideCircle>()) bush.eclipse = dark;
  for (auto& solargon : TheWorld().All<obj_SolargonPlanet>()) solargon.OnEclipseEdge(dark);
}

}  // namespace

void EclipseClock::Start(OverlayBase& overlay) {
  const GameState& state = TheState();
  overlay.sunEclipseTime = state.SunTimeToEclipse - state.Time;
  noEclipse = state.GameMode != PlayMode::Darkness || state.UnfadingDead;
}

bool EclipseClock::RunWindow(OverlayBase& overlay) {
  const double left = overlay.sunEclipseTime;
  // A passing eclipse is dark only inside its window. The lasting one has no lower bound, so it
  // stays dark as the time falls below zero.
  const bool dark = noEclipse ? InEclipseWindow(left) : left <= eclipseDuration;
  // The actors are told on a change alone. Returning here puts the allDead check off to a later
  // step, after the level has heard of the eclipse.
  if (dark != overlay.eclipse) {
    overlay.eclipse = dark;
    TellPlanet(dark);
    return true;
  }
  if (dark && !allDead && left < deadTime) {
    allDead = true;
    for (auto& level : TheWorld().All<obj_PlanetController>()) level.allDead = true;
  }
  return false;
}

namespace {

struct EclipseWords {
  std::string text;
  Color color;
};

std::optional<EclipseWords> WordsAt(double sunEclipseTime) {
  if (sunEclipseTime > 0) return EclipseWords{"System eclipse: " + TimeString(sunEclipseTime), kWhite};
  // With the Unfading gone the suns shine again, and a passed moment warns of nothing.
  if (TheState().GameMode == PlayMode::Darkness && !TheState().UnfadingDead)
    return EclipseWords{"WARNING: SYSTEM IS ECLIPSED", kRed};
  return std::nullopt;
}

TextLook EclipseLook(Color color) {
  return {.color = color, .scale = 1.25 * TheSettings().GlobalScale, .font = font_Hud};
}

// Under the zoom buttons, which keep their size: at a small GUI scale it would rise onto them, and it stands
// as much lower as keeps its letters under their foot.
Vec2 EclipseTextAt(const EclipseWords& words) {
  const TextLook look = EclipseLook(words.color);
  // The text is centred on y, so its letters start at y - height / 2 + ink top. A foot of 40, an
  // ink top of 4 and a height of 20 give y = 46, and letters from 40 down.
  const double clear =
      ZoomButtonsFoot() - InkDepth(words.text, look).top + MeasureText(words.text, look).y / 2;
  return {DisplaySize().x / 2, std::max(30 * TheSettings().GlobalScale, clear)};
}

}  // namespace

void DrawEclipseText(Canvas& canvas, double sunEclipseTime) {
  if (const auto words = WordsAt(sunEclipseTime))
    DrawTextShadow(canvas, EclipseTextAt(*words), words->text, EclipseLook(words->color));
}

std::optional<Rect> EclipseTextBox(double sunEclipseTime) {
  const auto words = WordsAt(sunEclipseTime);
  if (!words) return std::nullopt;
  const Vec2 size = MeasureText(words->text, EclipseLook(words->color));
  return Rect::Around(EclipseTextAt(*words), size.x, size.y);
}

std::optional<double> EclipseLettersFoot(double sunEclipseTime) {
  const auto words = WordsAt(sunEclipseTime);
  if (!words) return std::nullopt;
  const TextLook look = EclipseLook(words->color);
  // The box's top plus the ink's depth: centre 46, height 20 and ink bottom 17 give 53, where the
  // box itself ends at 56.
  return EclipseTextAt(*words).y - MeasureText(words->text, look).y / 2 + InkDepth(words->text, look).bottom;
}

}  // namespace kelvoran
