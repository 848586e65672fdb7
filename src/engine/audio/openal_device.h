#pragma once

#include <AL/alc.h>

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/music_stream.h"

namespace engine {

// Sound through OpenAL; one at a time. An effect is decoded when it is first played, and music is streamed.
// The mix passes a limiter on its way out: a lone sound is heard as it was made, and many at once never clip.
class OpenAlDevice final : public AudioDevice {
 public:
  // Both give null when there is no such device.
  static std::unique_ptr<OpenAlDevice> OpenDefault();
  // Plays nothing, and mixes only when Capture asks.
  static std::unique_ptr<OpenAlDevice> OpenLoopback(int rate);
  ~OpenAlDevice() override;

  void Start(int channel, const Catalog::SoundEntry& sound, bool loop, const ChannelMix& mix) override;
  void SetMix(int channel, const ChannelMix& mix) override;
  void SetPaused(int channel, bool paused) override;
  void Stop(int channel) override;
  void Update() override;

  // The loopback device's next samples, left and right in turn.
  void Capture(std::span<float> samples);

 private:
  struct Close {
    void operator()(ALCdevice* device) const;
    void operator()(ALCcontext* context) const;
  };
  struct Channel {
    ALuint source = 0;
    std::unique_ptr<MusicStream> stream;
  };

  OpenAlDevice() = default;
  static std::unique_ptr<OpenAlDevice> Open(ALCdevice* device, const ALCint* attributes);
  const OpenAlBuffer& Decoded(const Catalog::SoundEntry& effect);

  std::unique_ptr<ALCdevice, Close> device_;
  std::unique_ptr<ALCcontext, Close> context_;
  std::unordered_map<int, OpenAlBuffer> effects_;
  std::array<Channel, kChannels> channels_;
};

}  // namespace engine
