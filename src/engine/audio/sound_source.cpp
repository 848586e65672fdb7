#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The listener hovers this far over the room, so a sound that passes under it moves smoothly from ear to ear.
constexpr double kListenerHeight = 900;

double Attenuation(const Falloff& falloff, double distance) {
  if (distance <= falloff.reference) return 1;
  const double maximum = std::max(falloff.maximum, falloff.reference);
  const double beyondReference = std::min(distance, maximum) - falloff.reference;
  const double gain = falloff.reference / (falloff.reference + falloff.factor * beyondReference);
  // Past the maximum it dies away, or every fight in the room would be heard.
  return distance <= maximum ? gain : gain * std::pow(maximum / distance, 1.5);
}

}  // namespace

ChannelMix SoundEmitter::Source::HeardFrom(Vec2 listener) const {
  const double distance = Distance(position, listener);
  if (!std::isfinite(distance)) return {.gain = 0};
  return {.gain = gain * ClampedGain(Attenuation(falloff, distance)),
          .pan = (position.x - listener.x) / Length({distance, kListenerHeight})};
}

SoundEmitter::SoundEmitter() : source_(std::make_shared<Source>()) {}

SoundEmitter::SoundEmitter(const SoundEmitter& other) : source_(std::make_shared<Source>(*other.source_)) {}

SoundEmitter& SoundEmitter::operator=(const SoundEmitter& other) {
  if (this == &other) return *this;
  source_->abandoned = true;
  source_ = std::make_shared<Source>(*other.source_);
  return *this;
}

SoundEmitter::~SoundEmitter() { source_->abandoned = true; }

void SoundEmitter::MoveTo(Vec2 position) { source_->position = position; }

void SoundEmitter::SetFalloff(const Falloff& falloff) { source_->falloff = falloff; }

void SoundEmitter::SetGain(double gain) { source_->gain = ClampedGain(gain); }

}  // namespace engine
