/*
 * Encodes waves as Ogg Vorbis in memory, and decodes such files again to find their peak. On the
 * way out, samples pass through libvorbis as blocks and packets, which libogg gathers into pages
 * that are appended to one string. Encoder keeps the library state for that path: its constructor
 * writes the headers, Write is called for successive stretches, and Finish ends the stream. On the
 * way back, Reading feeds the string to vorbisfile.
 */
#include "bake/ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/error.h"

namespace bake {
namespace {

class Encoder {
 public:
  Encoder(const Wave& wave, float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, wave.channels, wave.rate, quality) != 0) {
      throw Error("has a sample rate that Vorbis cannot encode");
    }
    // Each of these builds on the one before, and the destructor releases them in reverse.
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    // The file holds a single stream, so any serial number will do. A random one would make equal
    // waves encode to different bytes.
    ogg_stream_init(&stream, 1);
    WriteHeaders();
  }
  // The library's structs own memory and point to one another, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  // Length counts samples per channel. Stereo input L0 R0 L1 R1 goes to the buffers as L0 L1 and
  // R0 R1. It must not be 0, which libvorbis takes as the end of the stream.
  void Write(const float* interleaved, int length) {
    float** buffer = vorbis_analysis_buffer(&state, length);
    for (int i = 0; i < length; ++i) {
      for (int channel = 0; channel < info.channels; ++channel) buffer[channel][i] = *interleaved++;
    }
    Encode(length);
  }

  std::string Finish() {
    // Zero marks the end, upon which the library gives out the blocks and pages it still held. No
    // Write may follow.
    Encode(0);
    return std::move(bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // Flushing forces out a page that is not yet full: Vorbis requires the audio to begin on a
    // fresh page after the headers.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) Append(page);
  }

  void Encode(int length) {
    vorbis_analysis_wrote(&state, length);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);)
        ogg_stream_packetin(&stream, &packet);
      // Unlike a flush, this yields a page only once enough has gathered; the rest waits for later
      // packets.
      for (ogg_page page; ogg_stream_pageout(&stream, &page);) Append(page);
    }
  }

  void Append(const ogg_page& page) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  vorbis_info info{};
  vorbis_dsp_state state{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::string bytes;
};

// Lets the decoder read an Ogg file held in memory.
struct Reading {
  // Only a reference, so the string must outlive the decoding.
  const std::string& bytes;
  std::size_t at = 0;

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& reading = *static_cast<Reading*>(source);
    // At the end of the string this is 0, which vorbisfile takes as the end of the file.
    const std::size_t length = std::min(size * count, reading.bytes.size() - reading.at);
    std::memcpy(into, reading.bytes.data() + reading.at, length);
    reading.at += length;
    return size == 0 ? 0 : length / size;
  }
};

}  // namespace

std::string EncodeOgg(const Wave& wave, float quality) {
  constexpr std::size_t kChunk = 4096;
  Encoder encoder(wave, quality);
  // `at` counts samples per channel, hence the multiplication by channels below. A length of 10000
  // goes in as 4096, 4096 and 1808.
  for (std::size_t at = 0; at < wave.Length(); at += kChunk) {
    encoder.Write(&wave.samples[at * wave.channels], static_cast<int>(std::min(kChunk, wave.Length() - at)));
  }
  return encoder.Finish();
}

double DecodedPeak(const std::string& ogg) {
  Reading reading{.bytes = ogg};
  OggVorbis_File file;
  // With no seek callback, vorbisfile reads straight through from start to end, which is all a
  // peak needs.
  if (ov_open_callbacks(&reading, &file, nullptr, 0, {.read_func = &Reading::Read}) != 0)
    throw Error("could not be decoded");
  const int channels = ov_info(&file, -1)->channels;
  double peak = 0;
  float** samples = nullptr;
  int section = 0;
  for (long length = 0; (length = ov_read_float(&file, &samples, 4096, &section)) > 0;) {
    for (int channel = 0; channel < channels; ++channel) {
      for (long i = 0; i < length; ++i) peak = std::max(peak, std::abs(double{samples[channel][i]}));
    }
  }
  ov_clear(&file);
  // Decoded floats may pass full scale: 1.03 is returned as 1.
  return std::min(peak, 1.0);
}

}  // namespace bake
