#pragma once

#include "engine/storage/catalog.h"

namespace engine {

// How one channel is heard.
struct ChannelMix {
  double gain = 1;
  // -1 is left, 1 right.
  double pan = 0;

  bool operator==(const ChannelMix&) const = default;
};

// Plays sounds on numbered channels. It decides nothing: voices, fades and distances are the mixer's.
class AudioDevice {
 public:
  static constexpr int kChannels = 128;

  virtual ~AudioDevice() = default;

  // Replaces whatever the channel was playing.
  virtual void Start(int channel, const Catalog::SoundEntry& sound, bool loop, const ChannelMix& mix) = 0;
  virtual void SetMix(int channel, const ChannelMix& mix) = 0;
  virtual void SetPaused(int channel, bool paused) = 0;
  virtual void Stop(int channel) = 0;
  // Called once a frame, to keep the music flowing.
  virtual void Update() = 0;
};

}  // namespace engine
