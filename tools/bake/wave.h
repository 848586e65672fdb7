#pragma once

#include <string_view>
#include <vector>

namespace bake {

// Sound as samples between -1 and 1, the channels interleaved.
struct Wave {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  std::size_t Length() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Length()) / rate; }
};

// Reads a WAV file of 32-bit floating-point samples.
Wave DecodeWav(std::string_view bytes);

// The greatest sample; infinite if one is not a number.
double Peak(const Wave& wave);

// Whether the loudest samples are held flat for a while in some channel, as a limiter or a clamp leaves them.
bool HasFlatTops(const Wave& wave);

// Mixes down to mono, or spreads mono over stereo.
Wave WithChannels(const Wave& wave, int channels);

// Cuts the wave at `seconds`, and lets what rang on beyond that ring over its start.
void FoldTail(Wave& wave, double seconds);

void TrimSilentEnd(Wave& wave);

// Brings the wave to a loudness in LUFS, or as near as its peak allows.
void Normalize(Wave& wave, double loudness);

}  // namespace bake
