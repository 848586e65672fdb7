#include "hud/layers/eclipse_clock.h"

#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "creatures/species/solargon_planet.h"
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
  const bool dark = noEclipse ? InEclipseWindow(left) : left <= eclipseDuration;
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

void DrawEclipseText(Canvas& canvas, double sunEclipseTime) {
  const double mainScale = TheSettings().GlobalScale;
  const auto write = [&](std::string_view text, Color color) {
    DrawTextShadow(canvas, {DisplaySize().x / 2, 30 * mainScale}, text,
                   {.color = color, .scale = 1.25 * mainScale, .font = font_Hud});
  };
  if (sunEclipseTime > 0) {
    write("System eclipse: " + TimeString(sunEclipseTime), kWhite);
  } else if (TheState().GameMode == PlayMode::Darkness && !TheState().UnfadingDead) {
    // With the Unfading gone the suns shine again, and a passed moment warns of nothing.
    write("WARNING: SYSTEM IS ECLIPSED", kRed);
  }
}

}  // namespace kelvoran
