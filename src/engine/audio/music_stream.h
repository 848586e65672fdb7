#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/openal_buffer.h"

namespace engine {

// Plays a long file on a source, decoding a little ahead. A loop's start follows its end in the same buffer.
class MusicStream {
 public:
  MusicStream(ALuint source, const std::filesystem::path& file, bool loop);
  ~MusicStream();

  void Refill();

 private:
  // Two seconds in all, which outlasts the loading of any room.
  static constexpr int kBuffersPerSecond = 4;
  static constexpr int kBuffers = 8;

  ALint Query(ALenum property) const;

  ALuint source_;
  OggReader reader_;
  bool loop_;
  std::vector<std::int16_t> samples_;
  std::array<OpenAlBuffer, kBuffers> ring_;
  std::size_t next_ = 0;
};

}  // namespace engine
