/*
 * Turns an Ogg Vorbis file into 16-bit samples: the constructor opens the stream and refuses
 * unusable ones, then each Read carries on where the last stopped.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/storage/damaged_data.h"

namespace engine {

void OggReader::Close::operator()(OggVorbis_File* stream) const {
  ov_clear(stream);
  delete stream;
}

// Zeroed because a failed open throws with stream_ already built, so Close still runs ov_clear on
// it.
OggReader::OggReader(std::filesystem::path file) : file_(std::move(file)), stream_(new OggVorbis_File{}) {
  if (ov_fopen(file_.string().c_str(), stream_.get()) != 0) throw DamagedData(file_);
  const vorbis_info& info = *ov_info(stream_.get(), -1);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.rate);
  // No sound lasts an hour.
  const ogg_int64_t length = ov_pcm_total(stream_.get(), -1);
  if (channels_ > 2 || length <= 0 || length / rate_ > 3600) throw DamagedData(file_);
}

std::size_t OggReader::SampleCount() const { return ov_pcm_total(stream_.get(), -1) * channels_; }

std::size_t OggReader::Read(std::span<std::int16_t> samples, bool loop) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::size_t filled = 0;
  bool justRewound = false;
  // ov_read may give less than was asked for, so it is called until the span is full.
  while (filled < samples.size()) {
    const std::span<std::int16_t> rest = samples.subspan(filled);
    const long bytes =
        ov_read(stream_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    // A second end straight after a rewind means nothing decodes; without this throw a loop would
    // never finish.
    if (bytes < 0 || (bytes == 0 && justRewound)) throw DamagedData(file_);
    if (bytes == 0 && !loop) break;
    justRewound = bytes == 0;
    if (justRewound && ov_pcm_seek(stream_.get(), 0) != 0) throw DamagedData(file_);
    // With 8 wanted and 6 left, a loop adds 6, 0 at the rewind, then 2.
    filled += bytes / sizeof(std::int16_t);
  }
  return filled;
}

}  // namespace engine
