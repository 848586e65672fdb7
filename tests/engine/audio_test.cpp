#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_device.h"
#include "engine/baked_data.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 24;
constexpr Falloff kUsualFalloff{2000.0 / 3, 2000 / 1.5, 8};

// The shortest of its kind that lasts two seconds.
const Catalog::SoundEntry& SomeSound(bool music) {
  return *std::ranges::min_element(BakedData().sounds, {}, [music](const Catalog::SoundEntry& entry) {
    return std::tuple(entry.music != music, entry.seconds < 2, entry.seconds);
  });
}

// An effect other than SomeSound(false). Each sound stands at as many indices as it may have voices.
Sound AnotherEffect(int index) {
  std::vector<Sound> effects;
  for (const Catalog::SoundEntry& entry : BakedData().sounds) {
    if (!entry.music && entry.sound != SomeSound(false).sound) effects.push_back(entry.sound);
  }
  return effects.at(index / Audio::kVoicesPerSound);
}

class MixerTest : public testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) audio.Update(kFrame);
  }

  const Sound effect = SomeSound(false).sound;
  const Sound music = SomeSound(true).sound;
  NullAudioDevice device;
  Audio audio{device, BakedData()};
};

TEST_F(MixerTest, AVoiceFadesAndLastsAsLongAsItsSound) {
  EXPECT_FALSE(audio.Play({}));
  const Voice voice = audio.Play(effect, {.gain = 5});
  audio.SetMasterGain(0.5);
  audio.Fade(voice, -1, 1000);
  Run(12);
  EXPECT_NEAR(audio.Gain(voice), 0.5, 1e-9);
  EXPECT_NEAR(device.channels[0].mix.gain, 0.25, 1e-9);
  Run(12);
  EXPECT_EQ(audio.Gain(voice), 0);

  Run(static_cast<int>(std::ceil(audio.Seconds(effect) * 24)) - 25);
  EXPECT_TRUE(audio.IsPlaying(voice));
  Run(1);
  EXPECT_FALSE(audio.IsPlaying(effect));
}

TEST_F(MixerTest, OnlyALowerPriorityGivesWayAndNeverTheMusic) {
  const Voice tune = audio.Play(music, {.priority = 0});
  const Voice weak = audio.Play(effect, {.priority = 10});
  for (int i = 2; i < AudioDevice::kChannels; ++i)
    ASSERT_TRUE(audio.Play(AnotherEffect(i), {.priority = 50}));

  EXPECT_FALSE(audio.Play(effect, {.priority = 10}));
  const Voice strong = audio.Play(effect, {.priority = 11});
  EXPECT_FALSE(audio.IsPlaying(weak));
  audio.Stop(weak);
  EXPECT_TRUE(audio.IsPlaying(strong));
  EXPECT_TRUE(audio.IsPlaying(tune));
  EXPECT_TRUE(audio.Play(music, {.priority = 0}));
}

TEST_F(MixerTest, ABurstOfOneSoundKeepsItsNewestVoices) {
  std::vector<Voice> voices;
  for (int i = 0; i < Audio::kVoicesPerSound + 2; ++i)
    voices.push_back(audio.Play(effect, {.priority = 100 - i}));
  for (int i = 0; i < 3; ++i) voices.push_back(audio.Play(music));
  Run(1);
  for (std::size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(audio.IsPlaying(voices[i]), i >= 2) << i;
  const auto started = std::ranges::count(device.channels, effect, &NullAudioDevice::Channel::sound);
  EXPECT_EQ(started, Audio::kVoicesPerSound);
}

TEST_F(MixerTest, ManyEffectsAtOnceAreTurnedDownTogetherAndALoneOneNever) {
  const auto sentGain = [&](Voice voice) {
    return device.channels[voice.id % AudioDevice::kChannels].mix.gain;
  };
  const Voice tune = audio.Play(music);
  const Voice lone = audio.Play(effect);
  Run(1);
  EXPECT_EQ(sentGain(lone), 1);

  // Twice the headroom, a quarter of them at half gain and the last ones far away.
  const int many = static_cast<int>(2 * Audio::kHeadroom);
  std::vector<Voice> burst;
  for (int i = 1; i < many; ++i)
    burst.push_back(audio.Play(AnotherEffect(i + 3), {.gain = i < many / 4 ? 0.5 : 1}));
  for (int i = 0; i < 4; ++i) burst.push_back(audio.PlayAt(AnotherEffect(many + 4), {1e6, 0}, kUsualFalloff));
  Run(1);
  double heard = 0;
  for (const Voice voice : burst) heard += sentGain(voice);
  EXPECT_NEAR(heard + sentGain(lone), Audio::kHeadroom, 1e-9);
  EXPECT_NEAR(sentGain(burst.back()), 0, 1e-3);
  EXPECT_NEAR(sentGain(burst[0]), sentGain(lone) / 2, 1e-9);
  EXPECT_EQ(sentGain(tune), 1);

  for (const Voice voice : burst) audio.Stop(voice);
  Run(1);
  EXPECT_EQ(sentGain(lone), 1);
}

TEST_F(MixerTest, APauseHoldsOnlyTheEffectsThatWerePlaying) {
  const Voice held = audio.Play(effect);
  audio.Play(music, {.loop = true});
  Run(1);
  audio.PauseEffects();
  const Voice click = audio.Play(effect);
  Run(500);
  EXPECT_TRUE(device.channels[0].paused);
  EXPECT_FALSE(device.channels[1].paused);
  EXPECT_TRUE(audio.IsPlaying(held));
  EXPECT_FALSE(audio.IsPlaying(click));

  audio.ResumeEffects();
  EXPECT_FALSE(device.channels[0].paused);
  Run(500);
  EXPECT_FALSE(audio.IsPlaying(held));
}

TEST_F(MixerTest, VoicesFollowTheirEmitterAndItsLoopsEndWithIt) {
  auto emitter = std::make_unique<SoundEmitter>();
  emitter->SetFalloff(kUsualFalloff);
  audio.SetListener({5000, 5000});
  const Voice loop = audio.PlayOn(*emitter, effect, {.loop = true});
  const Voice once = audio.PlayOn(*emitter, effect);
  const auto heardAt = [&](Vec2 offset) {
    emitter->MoveTo(Vec2{5000, 5000} + offset);
    Run(1);
    return device.channels[0].mix;
  };
  EXPECT_EQ(heardAt({0, 600}), (ChannelMix{1, 0}));
  EXPECT_GT(heardAt({1000, 750}).gain, 0.1);
  EXPECT_LT(heardAt({-1000, 0}).pan, -0.5);
  EXPECT_LT(heardAt({10000, 0}).gain, 0.01);

  std::make_unique<SoundEmitter>(*emitter).reset();
  Run(1);
  EXPECT_TRUE(audio.IsPlaying(loop));
  emitter.reset();
  Run(1);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_FALSE(device.channels[0].sound);
  EXPECT_TRUE(audio.IsPlaying(once));
}

class LoopbackTest : public testing::Test {
 protected:
  // Left and right in turn.
  std::vector<float> Record(double seconds) {
    const std::size_t perFrame = static_cast<std::size_t>(rate / 24) * 2;
    std::vector<float> samples(static_cast<std::size_t>(seconds * 24) * perFrame);
    for (std::size_t at = 0; at < samples.size(); at += perFrame) {
      audio.Update(kFrame);
      device->Capture(std::span(samples).subspan(at, perFrame));
    }
    return samples;
  }

  static double Loudness(const std::vector<float>& samples, std::size_t side) {
    double sum = 0;
    for (std::size_t i = side; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    return std::sqrt(2 * sum / static_cast<double>(samples.size()));
  }

  const int rate = OggReader(SomeSound(true).file).Rate();
  std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenLoopback(rate);
  Audio audio{*device, BakedData()};
};

TEST_F(LoopbackTest, AnEffectComesFromItsSideAndIsSilentInAPause) {
  audio.PlayAt(SomeSound(false).sound, {-600, 0}, kUsualFalloff, {.loop = true});
  const std::vector<float> playing = Record(2);
  EXPECT_GT(Loudness(playing, 1), 0.001);
  EXPECT_GT(Loudness(playing, 0), 1.5 * Loudness(playing, 1));

  audio.PauseEffects();
  Record(0.25);
  EXPECT_LT(Loudness(Record(1), 0), 1e-6);
  audio.ResumeEffects();
  EXPECT_GT(Loudness(Record(2), 0), 0.001);
}

TEST_F(LoopbackTest, ABurstNeverClipsAndALoneSoundIsAsLoudAsItWasMade) {
  const auto peak = [&](double gain, int voices) {
    audio.StopAll();
    for (int i = 0; i < voices; ++i) audio.Play(AnotherEffect(i), {.gain = gain});
    const std::vector<float> samples = Record(3);
    return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
  };
  const float lone = std::abs(peak(1, 1));
  EXPECT_NEAR(lone, 2 * std::abs(peak(0.5, 1)), 1e-3 * lone);
  EXPECT_LT(std::abs(peak(1, 40)), 0.99F);
}

TEST_F(LoopbackTest, StreamedMusicRepeatsWithoutLosingASample) {
  const Catalog::SoundEntry& tune = SomeSound(true);
  const std::size_t length = OggReader(tune.file).SampleCount();
  audio.Play(tune.sound, {.loop = true});
  const std::vector<float> samples = Record(tune.seconds + 2);
  ASSERT_GT(Loudness(samples, 0), 0.001);
  const auto halfSecond = static_cast<std::size_t>(rate);
  for (std::size_t i = halfSecond; i < 3 * halfSecond; ++i)
    ASSERT_NEAR(samples[length + i], samples[i], 1e-3) << i;
}

}  // namespace
}  // namespace engine
