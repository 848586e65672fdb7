/*
 * Checks the mixer from two sides. The first fixture runs Audio against a NullAudioDevice and
 * reads the gain, pan, pause and sound that reached each channel, while the second renders through
 * OpenAL into memory and measures the samples. In both, time moves only when a test calls Update,
 * one frame at a time. Sounds are chosen from the baked catalogue by kind, length and peak, so the
 * expectations are worked out from its entries.
 */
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
  // Tuples compare from left to right and false sorts before true, so the right kind comes first,
  // then a length of two seconds or more, then the shortest. Without a long enough sound, a
  // shorter one of the kind is returned.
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
  // The division keeps the index on one effect for kVoicesPerSound steps, so callers can fill
  // channels without meeting the cap. Too few effects make at() throw.
  return effects.at(index / Audio::kVoicesPerSound);
}

class MixerTest : public testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) audio.Update(kFrame);
  }

  const Sound effect = SomeSound(false).sound;
  const Sound music = SomeSound(true).sound;
  // Declared before audio, which is built on it and must be destroyed first.
  NullAudioDevice device;
  Audio audio{device, BakedData()};
};

TEST_F(MixerTest, AVoiceFadesAndLastsAsLongAsItsSound) {
  EXPECT_FALSE(audio.Play({}));
  // Both ends of the fade are out of range and get clamped: from 1 to 0, the gain halfway through
  // 1000 ms is 0.5. From 5 it would be 2.5, and towards -1 it would be 0.
  const Voice voice = audio.Play(effect, {.gain = 5});
  audio.SetMasterGain(0.5);
  audio.Fade(voice, -1, 1000);
  Run(12);
  EXPECT_NEAR(audio.Gain(voice), 0.5, 1e-9);
  // The master gain halves what the device receives, but not what Gain reports.
  EXPECT_NEAR(device.channels[0].mix.gain, 0.25, 1e-9);
  Run(12);
  EXPECT_EQ(audio.Gain(voice), 0);

  // With the 24 frames already run, this stops one frame short of the end. A sound of 2.1 seconds
  // needs 51 frames, so 26 more make 50. The voice lasts that long although it has faded to
  // nothing.
  Run(static_cast<int>(std::ceil(audio.Seconds(effect) * 24)) - 25);
  EXPECT_TRUE(audio.IsPlaying(voice));
  Run(1);
  EXPECT_FALSE(audio.IsPlaying(effect));
}

TEST_F(MixerTest, OnlyALowerPriorityGivesWayAndNeverTheMusic) {
  const Voice tune = audio.Play(music, {.priority = 0});
  const Voice weak = audio.Play(effect, {.priority = 10});
  // Starts at 2 because the tune and the weak effect already hold a channel each.
  for (int i = 2; i < AudioDevice::kChannels; ++i)
    ASSERT_TRUE(audio.Play(AnotherEffect(i), {.priority = 50}));

  // An equal priority is not enough to take a channel; 11 against 10 is.
  EXPECT_FALSE(audio.Play(effect, {.priority = 10}));
  const Voice strong = audio.Play(effect, {.priority = 11});
  EXPECT_FALSE(audio.IsPlaying(weak));
  // The old handle must not reach the voice that has since taken its channel.
  audio.Stop(weak);
  EXPECT_TRUE(audio.IsPlaying(strong));
  EXPECT_TRUE(audio.IsPlaying(tune));
  EXPECT_TRUE(audio.Play(music, {.priority = 0}));
}

TEST_F(MixerTest, AnEffectFadedOutGivesWayFirstWhenEveryChannelIsBusy) {
  std::vector<Voice> voices;
  for (int i = 0; i < AudioDevice::kChannels; ++i)
    voices.push_back(audio.Play(AnotherEffect(i), {.priority = 50}));
  audio.Fade(voices[7], 0, 0);
  // No update has run since, so this voice is still at full gain, unlike voices[7], which is
  // silent at once.
  audio.Fade(voices[9], 0, 1000);
  EXPECT_TRUE(audio.Play(effect, {.priority = 10}));
  EXPECT_FALSE(audio.IsPlaying(voices[7]));
  // One that is still fading out is heard, and keeps its place.
  EXPECT_FALSE(audio.Play(effect, {.priority = 10}));
  EXPECT_TRUE(audio.IsPlaying(voices[9]));
}

TEST_F(MixerTest, ABurstOfOneSoundKeepsItsNewestVoicesAndEveryHeldOne) {
  // Loops and held voices of the sound, more of each than the cap, before the burst and among it.
  std::vector<Voice> kept;
  const auto keep = [&] {
    kept.push_back(audio.Play(effect, {.loop = true}));
    kept.push_back(audio.Play(effect, {.held = true}));
  };
  for (int i = 0; i < Audio::kVoicesPerSound + 1; ++i) keep();
  std::vector<Voice> voices;
  for (int i = 0; i < Audio::kVoicesPerSound + 2; ++i) {
    // Priorities fall as the burst goes on, so the survivors show that age decides here, not
    // priority.
    voices.push_back(audio.Play(effect, {.priority = 100 - i}));
    keep();
  }
  for (int i = 0; i < 3; ++i) voices.push_back(audio.Play(music));
  Run(1);
  // The burst is two over the cap, so its first two voices are gone. The three music voices at the
  // end of the list are not capped.
  for (std::size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(audio.IsPlaying(voices[i]), i >= 2) << i;
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(audio.IsPlaying(kept[i])) << i;
  const auto started = std::ranges::count(device.channels, effect, &NullAudioDevice::Channel::sound);
  EXPECT_EQ(started, Audio::kVoicesPerSound + std::ssize(kept));
}

double PeakOf(Sound sound) { return BakedData().Find(sound)->peak; }

// The effect, or the tune, with the loudest sample of all.
Sound Loudest(bool music) {
  const auto& sounds = BakedData().sounds;
  return std::ranges::max(sounds, {},
                          [music](const auto& entry) { return entry.music == music ? entry.peak : 0; })
      .sound;
}

TEST_F(MixerTest, EffectsAreTurnedDownTogetherOnlyWhenTheirPeaksCouldPassFullScale) {
  const Sound loud = Loudest(false);
  const Sound tune = Loudest(true);
  // Alone over the music it could pass the ceiling, which is no reason to turn it down.
  ASSERT_GT(PeakOf(loud) + PeakOf(tune), Audio::kCeiling);
  // The quietest effects that are not the loudest, for a pair well under full scale.
  std::vector<Sound> quiet;
  // The multiplication cancels the division in AnotherEffect, giving forty different entries.
  // Erasing the loudest still leaves more than the thirty used below.
  for (int i = 0; i < 40; ++i) quiet.push_back(AnotherEffect(i * Audio::kVoicesPerSound));
  std::erase(quiet, loud);
  std::ranges::sort(quiet, {}, PeakOf);
  ASSERT_LT(PeakOf(quiet[0]) + PeakOf(quiet[1]), Audio::kCeiling / 2);

  struct Case {
    std::string_view what;
    std::vector<Sound> sounds;
    double gain;
    double tuneGain;
    bool turnedDown;
  };
  const Case cases[] = {
      {"a lone loud one, over loud music", {loud}, 1, 1, false},
      {"a quiet pair", {quiet[0], quiet[1]}, 1, 1, false},
      {"four of the loudest", std::vector(4, loud), 1, 0.5, true},
      {"four of the loudest, soft enough", std::vector(4, loud), 0.2, 0.5, false},
      {"thirty others", std::vector(quiet.begin(), quiet.begin() + 30), 1, 0.5, true},
      {"two loud ones over loud music", {loud, loud}, 1, 1, true},
  };
  // A voice's id modulo the channel count is its channel. The result is a copy, taken at the time
  // of the call.
  const auto sent = [&](Voice voice) { return device.channels[voice.id % AudioDevice::kChannels]; };
  for (const auto& [what, sounds, gain, tuneGain, turnedDown] : cases) {
    SCOPED_TRACE(what);
    audio.StopAll();
    const Voice tuneVoice = audio.Play(tune, {.gain = tuneGain});
    std::vector<Voice> voices;
    for (const Sound sound : sounds) voices.push_back(audio.Play(sound, {.gain = gain}));
    // Where they are turned down, one more so far away that it is hardly heard, and counts for as little.
    const Voice far =
        turnedDown ? audio.PlayAt(quiet.back(), {1e6, 0}, kUsualFalloff, {.gain = gain}) : Voice{};
    Run(1);
    EXPECT_EQ(sent(tuneVoice).mix.gain, tuneGain);
    double reach = far ? sent(far).mix.gain * PeakOf(quiet.back()) : 0;
    EXPECT_NEAR(reach, 0, 1e-3);
    double loudestAlone = 0;
    for (const Voice voice : voices) {
      // Adds up the worst case, in which every effect reaches its peak at the same moment.
      reach += sent(voice).mix.gain * PeakOf(sent(voice).sound);
      loudestAlone = std::max(loudestAlone, gain * PeakOf(sent(voice).sound));
      // All alike.
      EXPECT_NEAR(sent(voice).mix.gain, sent(voices[0]).mix.gain, 1e-12);
    }
    if (turnedDown) {
      EXPECT_LT(sent(voices[0]).mix.gain, gain);
      // Effects share the room the music leaves under the ceiling, but together never get less
      // than the loudest would have alone. In the last case that room is smaller than one loud
      // effect, as asserted above, so the two share one effect's peak, about half gain each.
      EXPECT_NEAR(reach, std::max(Audio::kCeiling - tuneGain * PeakOf(tune), loudestAlone), 1e-9);
    } else {
      EXPECT_EQ(sent(voices[0]).mix.gain, gain);
    }
  }
}

TEST_F(MixerTest, APauseHoldsOnlyTheEffectsThatWerePlaying) {
  const Voice held = audio.Play(effect);
  audio.Play(music, {.loop = true});
  Run(1);
  audio.PauseEffects();
  const Voice click = audio.Play(effect);
  // About 21 seconds, long enough for the click started during the pause to finish, while the held
  // effect stays where it was.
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
  // This offset is 1250 away, since 1000 and 750 are the short sides of a right triangle.
  EXPECT_GT(heardAt({1000, 750}).gain, 0.1);
  EXPECT_LT(heardAt({-1000, 0}).pan, -0.5);
  EXPECT_LT(heardAt({10000, 0}).gain, 0.01);

  // Destroying a copy of the emitter must not end the loops of the original.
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
    // Two floats per sample, so the count is even and left stays on even indices. The division
    // drops fractions: a rate of 44100 gives 1837 samples, or 3674 floats.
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
    // Root mean square of one side, which holds only half of the samples, hence the 2.
    return std::sqrt(2 * sum / static_cast<double>(samples.size()));
  }

  // Initialised first, as the device opens with it. Using the tune's own rate lets the repeat test
  // match recorded samples to positions in the file.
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
  // Left unmeasured, so silence is demanded only from a quarter second into the pause.
  Record(0.25);
  EXPECT_LT(Loudness(Record(1), 0), 1e-6);
  audio.ResumeEffects();
  EXPECT_GT(Loudness(Record(2), 0), 0.001);
}

TEST_F(LoopbackTest, ABurstNeverClipsAndALoneSoundIsAsLoudAsItWasMade) {
  const auto peak = [&](const std::vector<Sound>& sounds, double gain) {
    audio.StopAll();
    for (const Sound sound : sounds) audio.Play(sound, {.gain = gain});
    const std::vector<float> samples = Record(3);
    // The projection only ranks the samples; max returns the sample itself, sign included, so abs
    // is needed again.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  };
  const Sound loud = Loudest(false);
  const float lone = peak({loud}, 1);
  // Half the gain must give half the peak, which fails if the lone sound is being turned down at
  // full gain.
  EXPECT_NEAR(lone, 2 * peak({loud}, 0.5), 1e-3 * lone);
  EXPECT_LT(peak(std::vector(4, loud), 1), 0.99F);
  std::vector<Sound> many;
  for (int i = 0; i < 40; ++i) many.push_back(AnotherEffect(i));
  EXPECT_LT(peak(many, 1), 0.99F);
}

TEST_F(LoopbackTest, StreamedMusicRepeatsWithoutLosingASample) {
  const Catalog::SoundEntry& tune = SomeSound(true);
  const std::size_t length = OggReader(tune.file).SampleCount();
  audio.Play(tune.sound, {.loop = true});
  const std::vector<float> samples = Record(tune.seconds + 2);
  ASSERT_GT(Loudness(samples, 0), 0.001);
  // Left and right alternate, so as many floats as the rate make half a second.
  const auto halfSecond = static_cast<std::size_t>(rate);
  // Compares one second of the tune with its repeat, length floats later. A sample lost or added
  // at the seam would shift everything after it. The last index lies 1.5 seconds past the seam,
  // within the two extra seconds recorded.
  for (std::size_t i = halfSecond; i < 3 * halfSecond; ++i)
    ASSERT_NEAR(samples[length + i], samples[i], 1e-3) << i;
}

}  // namespace
}  // namespace engine
