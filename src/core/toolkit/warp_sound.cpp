/*
 * Keeps a warp audible by crossfading held copies of one loop on the ship's emitter, paced by a
 * count of calls.
 */
#include "core/toolkit/warp_sound.h"

#include <utility>

#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr int kStartPriority = 45;
constexpr int kLoopPriority = 95;
constexpr double kFadeInMs = 500;
constexpr double kFadeOutMs = 1000;

}  // namespace

void WarpSound::ShipWarpSound() {
  engine::Audio& audio = TheAudio();
  if (!std::exchange(speedSoundStarted, true)) {
    audio.PlayOn(speedSoundEmitter, snd_WarpStart, {.priority = kStartPriority});
    speedSound = audio.PlayOn(speedSoundEmitter, snd_WarpLoop, {.priority = kStartPriority, .held = true});
    // The first copy plays for half its length: a loop of 4 seconds gives 48 frames.
    speedSoundCount = audio.Seconds(snd_WarpLoop) * kSecond / 2;
  }
  if (speedSoundCount > 0) {
    --speedSoundCount;
    return;
  }
  speedSoundCount = kSecond;
  // The old copy must be faded before speedSound is overwritten with the new one.
  audio.Fade(speedSound, 0, kFadeOutMs);
  speedSound =
      audio.PlayOn(speedSoundEmitter, snd_WarpLoop, {.priority = kLoopPriority, .held = true, .gain = 0});
  audio.Fade(speedSound, 1, kFadeInMs);
}

void WarpSound::ShipWarpSoundEnd() {
  // Clearing the flag lets the next warp start afresh.
  if (std::exchange(speedSoundStarted, false)) TheAudio().Fade(speedSound, 0, kFadeOutMs);
}

}  // namespace kelvoran
