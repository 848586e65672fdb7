/*
 * Plays effects through the shared audio: unplaced, at a fixed point, or on an emitter.
 */
#include "core/toolkit/sounds.h"

#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {

// Reads the view's width at each call: 1200 gives a reference of 400 and a maximum of 800.
engine::Falloff GameFalloff() {
  const double width = TheView().width;
  return {.reference = width / 3, .maximum = width / 1.5, .factor = 8};
}

Voice PlayEffect(Sound sound, int priority) { return TheAudio().Play(sound, {.priority = priority}); }

Voice PlayEffect(Sound sound, int priority, Vec2 at) {
  return TheAudio().PlayAt(sound, at, GameFalloff(), {.priority = priority});
}

Voice PlayPlayerEffect(SoundEmitter& speedSoundEmitter, Sound sound) {
  return TheAudio().PlayOn(speedSoundEmitter, sound, {.priority = kTopPriority});
}

void ClickSound() { PlayEffect(snd_Click); }

void QuestionSound() { PlayEffect(snd_QuestionButton); }

}  // namespace kelvoran
