#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The rush of a ship at warp. Fresh copies of the sound keep fading in over the last, so that its end is
// never heard. The ship holds its copies, so that however many ships warp at once, none of them loses its
// rush. The ship sets the emitter's falloff and keeps it in its place.
class WarpSound {
 public:
  // Every frame of a warp.
  void ShipWarpSound();
  // Fades it out, if it is running.
  void ShipWarpSoundEnd();

  SoundEmitter speedSoundEmitter;

 private:
  bool speedSoundStarted = false;
  Voice speedSound;
  // Frames until the next copy.
  double speedSoundCount = 0;
};

}  // namespace kelvoran
