#include "engine/audio/music_stream.h"

namespace engine {
namespace {

// So that starting a tune does not make a frame late.
constexpr int kMostBuffersAtOnce = 3;

}  // namespace

MusicStream::MusicStream(ALuint source, const std::filesystem::path& file, bool loop)
    : source_(source),
      reader_(file),
      loop_(loop),
      samples_(static_cast<std::size_t>(reader_.Rate() / kBuffersPerSecond) * reader_.Channels()) {}

MusicStream::~MusicStream() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
}

void MusicStream::Refill() {
  // Asked first: were it to run dry after the count below, playing on would repeat what it had just played.
  const ALint state = Query(AL_SOURCE_STATE);
  for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
  }
  for (int i = 0; i < kMostBuffersAtOnce && Query(AL_BUFFERS_QUEUED) < kBuffers; ++i) {
    const std::size_t count = reader_.Read(samples_, loop_);
    if (count == 0) break;
    OpenAlBuffer& buffer = ring_[next_++ % ring_.size()];
    buffer.Fill(std::span(samples_).first(count), reader_);
    const ALuint name = buffer.Name();
    alSourceQueueBuffers(source_, 1, &name);
  }
  if (state != AL_PLAYING && state != AL_PAUSED && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

ALint MusicStream::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace engine
