#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/asset.h"
#include "engine/geometry.h"

namespace engine {

class AudioDevice;
class Catalog;

// One playing of a sound. It may be kept after the sound has ended; calls on it then do nothing.
struct Voice {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  bool operator==(const Voice&) const = default;
};

// Full gain within `reference` of the listener, fading toward `maximum`, the faster the higher the factor.
// The curve keeps whatever is on screen audible.
struct Falloff {
  double reference = 1;
  double maximum = 1;
  double factor = 1;
};

// A moving source: its voices follow it. When it goes, its loops stop and its other voices play out.
// A copy stands in the same place and has no voices.
class SoundEmitter {
 public:
  SoundEmitter();
  SoundEmitter(const SoundEmitter& other);
  SoundEmitter& operator=(const SoundEmitter& other);
  ~SoundEmitter();

  void MoveTo(Vec2 position);
  void SetFalloff(const Falloff& falloff);
  void SetGain(double gain);

 private:
  friend class Audio;
  struct Source;
  std::shared_ptr<Source> source_;
};

struct PlayOptions {
  // When all voices are busy, an effect that has been faded out to silence gives way first, and then the one
  // of lowest priority to a higher one.
  int priority = 100;
  bool loop = false;
  // The caller keeps the voice and ends it, or fades it out, itself, as a loop's holder does. How many of
  // them play at once is the holders' to say: the cap on one sound's voices neither counts nor cuts them.
  // Every loop is held.
  bool held = false;
  double gain = 1;
};

// The mixer. Its time is counted in frames, so it behaves alike on a real device and on a silent one.
class Audio {
 public:
  // Voices of one effect at once, held ones aside; a new one takes the place of the oldest.
  static constexpr int kVoicesPerSound = 4;
  // How near full scale the voices heard at once may reach at their loudest samples before the effects are
  // turned down together. A little under 1 leaves room for the device's resampling.
  static constexpr double kCeiling = 0.95;

  Audio(AudioDevice& device, const Catalog& catalog);
  ~Audio();

  // An empty sound plays nothing and gives an empty voice.
  Voice Play(Sound sound, const PlayOptions& options = {});
  Voice PlayAt(Sound sound, Vec2 position, const Falloff& falloff, const PlayOptions& options = {});
  Voice PlayOn(SoundEmitter& emitter, Sound sound, const PlayOptions& options = {});

  // Gains are clamped to 0..1.
  void Fade(Voice voice, double gain, double milliseconds);
  void Stop(Voice voice);
  void Stop(Sound sound);
  void StopAll();
  bool IsPlaying(Voice voice) const;
  bool IsPlaying(Sound sound) const;
  double Gain(Voice voice) const;
  double Seconds(Sound sound) const;

  // Holds every voice but the music. Sounds started during the pause play as usual.
  void PauseEffects();
  void ResumeEffects();

  void SetMasterGain(double gain);
  double MasterGain() const;
  void SetListener(Vec2 position);

  // For the frame loop.
  void Update(double seconds);

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
