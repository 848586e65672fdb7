/*
 * Lays the night over the canvas, then has the lights drawn on top, with the glow size and lamp
 * colour of this frame.
 */
#include "hud/layers/darkness.h"

#include <algorithm>

#include "core/game.h"
#include "hud/layers/lighting.h"

namespace kelvoran {

void Darkness::Draw(Canvas& canvas, Color lightColour, double lightAlpha) {
  // Ahead of the early return, so the glows keep breathing in lit space, while the lamps' blink
  // stands still there.
  Breathe();
  const bool inSpace = InRoom(rm_Space);
  if (lightAlpha > 0 && lightColour == kBlack) {
    canvas.Darken(lightAlpha);
  } else if (lightAlpha > 0) {
    canvas.Fill({lightColour, lightAlpha});
  } else if (inSpace) {
    return;
  }

  Blink();
  Lighting light{.canvas = canvas, .lightAlpha = lightAlpha, .glowScale = glowScale};
  if (robotLight) light.blink = robotLightColour;
  if (inSpace) {
    DrawSpaceLights(light);
  } else {
    DrawPlanetLights(light);
  }
}

void Darkness::Breathe() {
  glowScale += glowScaleMod;
  if (glowScale > glowScaleMax + kTolerance || glowScale <= glowScaleMin + kTolerance) {
    glowScaleMod = -glowScaleMod;
    glowScale = std::clamp(glowScale, glowScaleMin, glowScaleMax) + glowScaleMod;
  }
}

void Darkness::Blink() {
  if (robotLightCount > 0) {
    --robotLightCount;
    return;
  }
  robotLightCount = kSecond;
  robotLight = !robotLight;
  // The colour changes only as the lamps come on: red at the start, they light green first, then
  // red.
  if (robotLight) robotLightColour = robotLightColour == kRed ? kGreen : kRed;
}

}  // namespace kelvoran
