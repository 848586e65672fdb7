/*
 * Sets how dark the overlay is and in what colour. In space `FollowSun` derives both afresh from
 * the distance to the sun; on a planet `TurnPlanet` swings the darkness between `lightAlphaMin`
 * and night. `Start` must run before it, since it sets the range and the step.
 */
#include "hud/layers/daylight.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "space/bodies/sun.h"

namespace kelvoran {
namespace {

constexpr double kNight = OverlayBase::lightAlphaMax;
// Beyond a lit sun's reach, night falls within this share of it.
constexpr double kDusk = 0.2;

}  // namespace

void Daylight::Start(OverlayBase& overlay) {
  lightColour = TheState().PlanetLightColour;
  SetDay(TheState().PlanetLightAlpha);
  overlay.lightAlpha = TheRandom().Real(lightAlphaMin, kNight);
}

void Daylight::FollowSun(OverlayBase& overlay, Vec2 ship) {
  overlay.lightAlpha = kNight;
  lightColour = kBlack;
  const obj_Sun* sun = TheWorld().First<obj_Sun>();
  if (sun == nullptr) return;

  overlay.eclipse = sun->eclipse;
  // 1 at the end of the sun's reach.
  const double out = (Distance(ship, sun->Position()) + 1) / sun->limit;
  if (sun->eclipse) {
    // In an eclipse it is at least three quarters of night, and full night from half the sun's
    // reach outwards.
    overlay.lightAlpha = kNight * std::min(0.75 + 0.5 * out, 1.0);
    if (out < 1) lightColour = Mix(kNavy, kBlack, 0.66 + 0.33 * out);
  } else {
    // With a reach of 1000, a ship at 1099 gets half of night, and one at 1199 or beyond all of
    // it.
    overlay.lightAlpha = kNight * std::clamp((out - 1) / kDusk, 0.0, 1.0);
  }
}

void Daylight::SetEclipse(bool dark) {
  const Landing& planet = TheState();
  lightColour = dark ? planet.PlanetLightColourEclipse : kBlack;
  SetDay(dark ? planet.PlanetLightAlphaEclipse : planet.PlanetLightAlpha);
}

void Daylight::TurnPlanet(OverlayBase& overlay) {
  overlay.lightAlpha += lightAlphaMod;
  if (overlay.lightAlpha > kNight) {
    overlay.lightAlpha = kNight;
    lightAlphaMod = -std::abs(lightAlphaMod);
  } else if (overlay.lightAlpha < lightAlphaMin) {
    overlay.lightAlpha = lightAlphaMin;
    // Sets the sign rather than flipping it, so the swing heads inwards even if `SetEclipse` has
    // just moved the limit past the current darkness.
    lightAlphaMod = std::abs(lightAlphaMod);
  }
}

// From noon to midnight is half a turn.
void Daylight::SetDay(double darkness) {
  lightAlphaMin = darkness;
  // A `PlanetRotation` of 0.5 takes 360 steps from noon to midnight.
  lightAlphaMod = (kNight - lightAlphaMin) * TheState().PlanetRotation / 180;
}

}  // namespace kelvoran
