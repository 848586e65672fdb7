#pragma once

#include <array>
#include <functional>

#include "engine/audio/audio_device.h"

namespace engine {

// Makes no sound, and remembers what each channel was last told. The mixer starts sounds at the frame's end.
class NullAudioDevice final : public AudioDevice {
 public:
  struct Channel {
    // Empty once stopped; a sound that ends by itself stays.
    Sound sound;
    bool loop = false;
    bool paused = false;
    ChannelMix mix;
  };

  void Start(int channel, const Catalog::SoundEntry& sound, bool loop, const ChannelMix& mix) override {
    channels[channel] = {.sound = sound.sound, .loop = loop, .mix = mix};
    if (onStart) onStart(sound.sound);
  }
  void SetMix(int channel, const ChannelMix& mix) override { channels[channel].mix = mix; }
  void SetPaused(int channel, bool paused) override { channels[channel].paused = paused; }
  void Stop(int channel) override { channels[channel] = {}; }
  void Update() override {}

  std::array<Channel, kChannels> channels;
  std::function<void(Sound)> onStart;
};

}  // namespace engine
