#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_source.h"
#include "engine/numbers.h"

namespace engine {

// The device hears of a new voice only at the frame's end, when its gain and place have been settled.
struct Audio::Mixer {
  struct Channel {
    // Empty while the channel is free.
    Voice voice;
    const Catalog::SoundEntry* sound = nullptr;
    std::shared_ptr<const SoundEmitter::Source> source;
    int priority = 0;
    bool loop = false;
    bool held = false;
    bool started = false;
    bool paused = false;
    double secondsLeft = 0;
    double gain = 1;
    double targetGain = 1;
    double fadeSecondsLeft = 0;
    ChannelMix sentMix;

    bool Plays(Sound wanted) const { return voice && sound->sound == wanted; }
  };

  Mixer(AudioDevice& device, const Catalog& catalog) : device(device), catalog(catalog) {}

  int NumberOf(const Channel& channel) const { return static_cast<int>(&channel - channels.data()); }

  // A voice's id also names its channel.
  Channel* Find(Voice voice) {
    Channel& channel = channels[voice.id % channels.size()];
    return voice && channel.voice == voice ? &channel : nullptr;
  }

  // By how much the effects are turned down, given how far all of them together, the loudest alone and the
  // music could reach.
  static double EffectsScale(double effects, double loudestEffect, double music) {
    const double room = std::max(kCeiling - music, loudestEffect);
    return effects > room ? room / effects : 1;
  }

  // An effect that a fade has brought to silence, as a warping ship's spent copies are, for good unless it is
  // faded in again.
  static bool FadedOut(const Channel& channel) {
    return !channel.sound->music && channel.targetGain == 0 && channel.fadeSecondsLeft == 0;
  }

  // Free channels are taken in turn, which lets a sound that has just ended ring out. When none is free, an
  // effect that has been faded out gives way first, as nobody hears it go; then the voice of lowest priority,
  // to a higher one. Music outranks any effect.
  Channel* ChannelFor(const Catalog::SoundEntry& sound, int priority) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      lastTaken = (lastTaken + 1) % channels.size();
      if (!channels[lastTaken].voice) return &channels[lastTaken];
    }
    Channel& least = *std::ranges::min_element(channels, {}, [](const Channel& channel) {
      return std::tuple(!FadedOut(channel), channel.sound->music, channel.priority, channel.voice.id);
    });
    if (!FadedOut(least) &&
        std::tuple(least.sound->music, least.priority) >= std::tuple(sound.music, priority)) {
      return nullptr;
    }
    Stop(least);
    return &least;
  }

  // A sound may sound only so many times at once: a burst of one sound then is no louder than a few of it.
  // The newest voice takes the place of the oldest. A held voice is its holder's to end, so it is neither cut
  // short this way nor counted, and nor is music.
  Channel* OldestOfMany(const Catalog::SoundEntry& sound, bool held) {
    if (sound.music || held) return nullptr;
    Channel* oldest = nullptr;
    int voices = 0;
    for (Channel& channel : channels) {
      if (!channel.Plays(sound.sound) || channel.held) continue;
      ++voices;
      if (!oldest || channel.voice.id < oldest->voice.id) oldest = &channel;
    }
    if (voices < kVoicesPerSound) return nullptr;
    Stop(*oldest);
    return oldest;
  }

  Voice Play(Sound sound, std::shared_ptr<const SoundEmitter::Source> source, const PlayOptions& options) {
    const Catalog::SoundEntry* entry = catalog.Find(sound);
    const bool held = options.held || options.loop;
    Channel* channel = nullptr;
    if (entry) channel = OldestOfMany(*entry, held);
    if (entry && !channel) channel = ChannelFor(*entry, options.priority);
    if (!channel) return {};
    *channel = {.voice = {++voicesPlayed * channels.size() + NumberOf(*channel)},
                .sound = entry,
                .source = std::move(source),
                .priority = options.priority,
                .loop = options.loop,
                .held = held,
                .secondsLeft = entry->seconds,
                .gain = ClampedGain(options.gain)};
    return channel->voice;
  }

  void Stop(Channel& channel) {
    device.Stop(NumberOf(channel));
    channel = {};
  }

  void SetEffectsPaused(bool paused) {
    for (Channel& channel : channels) {
      if (!channel.voice || channel.sound->music || channel.paused == paused) continue;
      channel.paused = paused;
      if (channel.started) device.SetPaused(NumberOf(channel), paused);
    }
  }

  // How the listener would hear the channel at its own gain, before the effects are brought within headroom.
  ChannelMix Heard(const Channel& channel) const {
    ChannelMix mix = channel.source ? channel.source->HeardFrom(listener) : ChannelMix{};
    mix.gain *= channel.gain * masterGain;
    return mix;
  }

  void Send(Channel& channel, ChannelMix mix) {
    if (!channel.started) {
      device.Start(NumberOf(channel), *channel.sound, channel.loop, mix);
    } else if (mix != channel.sentMix) {
      device.SetMix(NumberOf(channel), mix);
    }
    channel.started = true;
    channel.sentMix = mix;
  }

  // False for a channel that is silent in this frame.
  bool Fade(Channel& channel, double seconds) {
    if (channel.loop && channel.source && channel.source->abandoned) {
      Stop(channel);
      return false;
    }
    if (channel.paused) return false;
    if (channel.fadeSecondsLeft > 0) {
      const bool arrives = channel.fadeSecondsLeft < seconds + kTolerance;
      const double step = (channel.targetGain - channel.gain) * seconds / channel.fadeSecondsLeft;
      channel.gain = arrives ? channel.targetGain : channel.gain + step;
      channel.fadeSecondsLeft = arrives ? 0 : channel.fadeSecondsLeft - seconds;
    }
    return true;
  }

  // Each voice reaches a speaker at most at its gain times its loudest sample, so while those add up to less
  // than full scale the mix cannot clip. The music keeps its level and the effects share the room that it
  // leaves: when they would pass it, all of them are turned down alike, though never below the loudest of
  // them alone. So a lone sound plays as loud as it was made, and the device's limiter holds what is left.
  void Advance(double seconds) {
    std::array<std::optional<ChannelMix>, AudioDevice::kChannels> heard;
    double music = 0;
    double effects = 0;
    double loudestEffect = 0;
    for (Channel& channel : channels) {
      if (!channel.voice || !Fade(channel, seconds)) continue;
      const ChannelMix& mix = heard[NumberOf(channel)].emplace(Heard(channel));
      const double reach = mix.gain * channel.sound->peak;
      (channel.sound->music ? music : effects) += reach;
      if (!channel.sound->music) loudestEffect = std::max(loudestEffect, reach);
    }
    const double scale = EffectsScale(effects, loudestEffect, music);
    for (Channel& channel : channels) {
      std::optional<ChannelMix>& mix = heard[NumberOf(channel)];
      if (!mix) continue;
      if (!channel.sound->music) mix->gain *= scale;
      Send(channel, *mix);
      channel.secondsLeft -= seconds;
      if (!channel.loop && channel.secondsLeft < kTolerance) channel = {};
    }
  }

  AudioDevice& device;
  const Catalog& catalog;
  std::array<Channel, AudioDevice::kChannels> channels;
  std::size_t lastTaken = AudioDevice::kChannels - 1;
  std::uint64_t voicesPlayed = 0;
  double masterGain = 1;
  Vec2 listener;
};

Audio::Audio(AudioDevice& device, const Catalog& catalog)
    : mixer_(std::make_unique<Mixer>(device, catalog)) {}

Audio::~Audio() = default;

Voice Audio::Play(Sound sound, const PlayOptions& options) { return mixer_->Play(sound, nullptr, options); }

Voice Audio::PlayAt(Sound sound, Vec2 position, const Falloff& falloff, const PlayOptions& options) {
  const SoundEmitter::Source source{.position = position, .falloff = falloff};
  return mixer_->Play(sound, std::make_shared<SoundEmitter::Source>(source), options);
}

Voice Audio::PlayOn(SoundEmitter& emitter, Sound sound, const PlayOptions& options) {
  return mixer_->Play(sound, emitter.source_, options);
}

void Audio::Fade(Voice voice, double gain, double milliseconds) {
  Mixer::Channel* channel = mixer_->Find(voice);
  if (!channel) return;
  channel->targetGain = ClampedGain(gain);
  channel->fadeSecondsLeft = milliseconds > 0 ? milliseconds / 1000 : 0;
  if (channel->fadeSecondsLeft == 0) channel->gain = channel->targetGain;
}

void Audio::Stop(Voice voice) {
  if (Mixer::Channel* channel = mixer_->Find(voice)) mixer_->Stop(*channel);
}

void Audio::Stop(Sound sound) {
  for (Mixer::Channel& channel : mixer_->channels) {
    if (channel.Plays(sound)) mixer_->Stop(channel);
  }
}

void Audio::StopAll() {
  for (Mixer::Channel& channel : mixer_->channels) mixer_->Stop(channel);
}

bool Audio::IsPlaying(Voice voice) const { return mixer_->Find(voice) != nullptr; }

bool Audio::IsPlaying(Sound sound) const {
  return std::ranges::any_of(mixer_->channels, [sound](const auto& channel) { return channel.Plays(sound); });
}

double Audio::Gain(Voice voice) const {
  const Mixer::Channel* channel = mixer_->Find(voice);
  return channel ? channel->gain : 0;
}

double Audio::Seconds(Sound sound) const {
  const Catalog::SoundEntry* entry = mixer_->catalog.Find(sound);
  return entry ? entry->seconds : 0;
}

void Audio::PauseEffects() { mixer_->SetEffectsPaused(true); }

void Audio::ResumeEffects() { mixer_->SetEffectsPaused(false); }

void Audio::SetMasterGain(double gain) { mixer_->masterGain = ClampedGain(gain); }

double Audio::MasterGain() const { return mixer_->masterGain; }

void Audio::SetListener(Vec2 position) { mixer_->listener = position; }

void Audio::Update(double seconds) {
  mixer_->Advance(seconds);
  mixer_->device.Update();
}

}  // namespace engine
