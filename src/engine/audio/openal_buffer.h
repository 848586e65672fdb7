#pragma once

#include <AL/al.h>

#include <cstdint>
#include <span>

#include "engine/audio/ogg_reader.h"

namespace engine {

// Owns one buffer of samples. No source may be using it when it goes.
class OpenAlBuffer {
 public:
  OpenAlBuffer() { alGenBuffers(1, &name_); }
  OpenAlBuffer(const OpenAlBuffer&) = delete;
  OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
  ~OpenAlBuffer() { alDeleteBuffers(1, &name_); }

  ALuint Name() const { return name_; }
  void Fill(std::span<const std::int16_t> samples, const OggReader& origin) {
    alBufferData(name_, origin.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), origin.Rate());
  }

 private:
  ALuint name_ = 0;
};

}  // namespace engine
