#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace engine {

// Decodes a mono or stereo Ogg Vorbis file. Every call throws FatalError if the file is damaged.
class OggReader {
 public:
  explicit OggReader(std::filesystem::path file);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  // Of all channels together.
  std::size_t SampleCount() const;

  // Fills `samples`, the channels interleaved, and gives how many there were: fewer only at the end. A loop
  // has no end.
  std::size_t Read(std::span<std::int16_t> samples, bool loop);

 private:
  struct Close {
    void operator()(OggVorbis_File* stream) const;
  };

  std::filesystem::path file_;
  std::unique_ptr<OggVorbis_File, Close> stream_;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace engine
