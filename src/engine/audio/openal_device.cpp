/*
 * Plays game audio through OpenAL, with one source to a channel. An effect comes from a buffer
 * that is decoded once and shared between channels, while music comes from a stream that Update
 * has to keep refilling. Both ways of opening a device end in Open, and later AL calls act on the
 * context it made current.
 */
#include "engine/audio/openal_device.h"

#include <AL/alext.h>

#include <cmath>
#include <vector>

#include "engine/geometry.h"

namespace engine {
namespace {

template <class Function>
Function Extension(const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// OpenAL puts a source this many degrees to the side wholly in one speaker.
constexpr double kWidestAngle = 30;

}  // namespace

void OpenAlDevice::Close::operator()(ALCdevice* device) const { alcCloseDevice(device); }

// A context cannot be destroyed while it is current, so it is released first. The context member
// is declared after the device and therefore goes before it.
void OpenAlDevice::Close::operator()(ALCcontext* context) const {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int rate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  // A loopback device has no hardware to take a format from, so it is given here. Float stereo is
  // what Capture hands over.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  return Open(Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr), attributes);
}

// Takes ownership of the device, so a later failure closes it. The sources are still 0 then, and
// the destructor skips them.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  std::unique_ptr<OpenAlDevice> self(new OpenAlDevice);
  self->device_.reset(device);
  self->context_.reset(alcCreateContext(device, attributes));
  if (!self->context_ || !alcMakeContextCurrent(self->context_.get())) return nullptr;

  // Distance is already part of the mix's gain and must not count twice.
  alDistanceModel(AL_NONE);
  const bool directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
  for (Channel& channel : self->channels_) {
    alGenSources(1, &channel.source);
    // Stereo music goes to the speakers as it was mixed.
    if (directChannels) alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  return self;
}

// The sources go before the buffers in effects_, which are deleted after this body, while the
// context still lives.
OpenAlDevice::~OpenAlDevice() {
  for (Channel& channel : channels_) {
    channel.stream.reset();
    if (channel.source != 0) alDeleteSources(1, &channel.source);
  }
}

void OpenAlDevice::Start(int channel, const Catalog::SoundEntry& sound, bool loop, const ChannelMix& mix) {
  Stop(channel);
  SetMix(channel, mix);
  auto& [source, stream] = channels_[channel];
  // A looping source never finishes its queued buffers, so music repeats within its stream
  // instead.
  alSourcei(source, AL_LOOPING, loop && !sound.music);
  if (sound.music) {
    stream = std::make_unique<MusicStream>(source, sound.file, loop);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(Decoded(sound).Name()));
    alSourcePlay(source);
  }
}

void OpenAlDevice::SetMix(int channel, const ChannelMix& mix) {
  const ALuint source = channels_[channel].source;
  // A pan of 0.5 gives 15 degrees and a point near (0.26, 0, -0.97), one unit from a listener who
  // faces down negative z.
  const double angle = Radians(mix.pan * kWidestAngle);
  alSourcef(source, AL_GAIN, static_cast<float>(mix.gain));
  alSource3f(source, AL_POSITION, static_cast<float>(std::sin(angle)), 0,
             static_cast<float>(-std::cos(angle)));
}

void OpenAlDevice::SetPaused(int channel, bool paused) {
  const ALuint source = channels_[channel].source;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused) alSourcePause(source);
  // Playing a source that has ended would start it again.
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void OpenAlDevice::Stop(int channel) {
  auto& [source, stream] = channels_[channel];
  stream.reset();
  alSourceStop(source);
  // OpenAL refuses to change the buffer of a playing source, so this follows the stop.
  alSourcei(source, AL_BUFFER, 0);
}

void OpenAlDevice::Update() {
  for (Channel& channel : channels_) {
    if (channel.stream) channel.stream->Refill();
  }
}

void OpenAlDevice::Capture(std::span<float> samples) {
  const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
  // The count is in stereo frames: 1024 floats hold 512.
  render(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

const OpenAlBuffer& OpenAlDevice::Decoded(const Catalog::SoundEntry& effect) {
  // The map builds the buffer in place and never moves it, so the reference lasts as long as the
  // device.
  const auto [entry, isNew] = effects_.try_emplace(effect.sound.id);
  if (isNew) {
    OggReader reader(effect.file);
    std::vector<std::int16_t> samples(reader.SampleCount());
    samples.resize(reader.Read(samples, false));
    entry->second.Fill(samples, reader);
  }
  return entry->second;
}

}  // namespace engine
