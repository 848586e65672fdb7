#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace engine {

// A place from which sound comes. Its voices share it, so it outlasts its emitter.
struct SoundEmitter::Source {
  Vec2 position;
  Falloff falloff;
  double gain = 1;
  bool abandoned = false;

  ChannelMix HeardFrom(Vec2 listener) const;
};

// Also makes 0 of what is no number.
constexpr double ClampedGain(double gain) { return gain > 0 ? (gain < 1 ? gain : 1) : 0; }

}  // namespace engine
