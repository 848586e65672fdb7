#pragma once

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

// The night over the world, and the lights that shine through it. It keeps their two rhythms: the glows
// breathe, and the machines' lamps blink red and green in turn.
class Darkness {
 public:
  // Once a frame, in the end-of-world pass.
  void Draw(Canvas& canvas, Color lightColour, double lightAlpha);

 private:
  static constexpr double glowScaleMin = 0.75;
  static constexpr double glowScaleMax = 1.25;

  void Breathe();
  void Blink();

  double glowScale = glowScaleMax;
  double glowScaleMod = (glowScaleMax - glowScaleMin) / kSecond;

  bool robotLight = false;
  double robotLightCount = kSecond;
  Color robotLightColour = kRed;
};

}  // namespace kelvoran
