/*
 * Reads rendered WAV data and measures and reshapes the samples in memory. Samples are
 * interleaved, so code that walks one channel steps by the channel count, and code that cuts a
 * wave must cut at a whole frame. Normalize draws on both measurements, Loudness for the gain that
 * is wanted and Peak for the gain that fits.
 */
#include "bake/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <numeric>

#include "bake/error.h"

namespace bake {
namespace {

// About 66 dB below full scale.
constexpr double kInaudible = 0.0005;
constexpr double kCeiling = 0.85;  // the encoder overshoots a little

template <class T>
T Field(std::string_view bytes, std::size_t offset) {
  // DecodeWav relies on this check to end its loop when a file has no data chunk.
  if (offset + sizeof(T) > bytes.size()) throw Error("was rendered into a damaged file");
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The mean power of each 400 ms, weighted as the ear does: less of the deep bass, 4 dB more of the treble.
std::vector<double> HeardPowers(const Wave& wave) {
  // The share of the way that a one-pole low-pass filter moves towards each new sample: about 0.01
  // for 70 Hz at a rate of 44100.
  const auto smoothing = [&](double hertz) {
    return 1 - std::exp(-2 * std::numbers::pi * hertz / wave.rate);
  };
  const double bassSmoothing = smoothing(70);
  const double midSmoothing = smoothing(1700);
  // 17640 frames at a rate of 44100. A shorter wave is one window of its own length; in a longer
  // one, an end that does not fill a window is not counted.
  const std::size_t window = std::min<std::size_t>(wave.rate * 2 / 5, wave.Length());
  std::vector<double> powers(wave.Length() / window);
  for (int channel = 0; channel < wave.channels; ++channel) {
    double bass = 0;
    double mids = 0;
    for (std::size_t i = 0; i < powers.size() * window; ++i) {
      const double sample = wave.samples[i * wave.channels + channel];
      bass += (sample - bass) * bassSmoothing;
      mids += (sample - mids) * midSmoothing;
      // Far above 1700 Hz both averages stay near zero, which leaves 1.6 times the sample, or 4 dB
      // more. Far below 70 Hz they follow the sample, and little is left.
      const double heard = sample - bass + 0.6 * (sample - mids);
      powers[i / window] += heard * heard / static_cast<double>(window);
    }
  }
  return powers;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Close to ITU-R BS.1770: pauses do not count, so a sparse tune is not made louder than a busy one.
double Loudness(const Wave& wave) {
  std::vector<double> powers = HeardPowers(wave);
  // The gate is fixed before anything is erased, at 10 dB below the mean. The loudest window is
  // never under it, so the second mean has at least one value.
  std::erase_if(powers, [gate = Mean(powers) / 10](double power) { return power < gate; });
  return 10 * std::log10(Mean(powers)) - 0.691;
}

}  // namespace

Wave DecodeWav(std::string_view bytes) {
  Wave wave;
  // The first chunk follows the 12 bytes of the RIFF header. Each has a name and a size of 4 bytes
  // apiece before its content; unknown ones are skipped.
  for (std::size_t at = 12;;) {
    const auto size = Field<std::uint32_t>(bytes, at + 4);
    const std::string_view name = bytes.substr(at, 4);
    const std::string_view chunk = bytes.substr(at + 8, size);
    if (name == "fmt ") {
      wave.channels = Field<std::uint16_t>(chunk, 2);
      wave.rate = Field<std::int32_t>(chunk, 4);
      if (Field<std::uint16_t>(chunk, 14) != 32) throw Error("was not rendered in floating point");
    } else if (name == "data") {
      wave.samples.resize(chunk.size() / sizeof(float));
      std::copy_n(chunk.data(), wave.samples.size() * sizeof(float),
                  reinterpret_cast<char*>(wave.samples.data()));
      return wave;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
}

double Peak(const Wave& wave) {
  float peak = 0;
  for (const float sample : wave.samples) {
    // Comparisons with NaN are false, so std::max would pass over it unnoticed.
    if (std::isnan(sample)) return std::numeric_limits<double>::infinity();
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

bool HasFlatTops(const Wave& wave) {
  constexpr int kLongestHeld = 3;  // a wave may pass its crest on a pair of equal samples, but not on four
  const double top = Peak(wave) * 0.999;
  for (int channel = 0; channel < wave.channels; ++channel) {
    int held = 0;
    for (std::size_t i = 1; i < wave.Length(); ++i) {
      const float sample = wave.samples[i * wave.channels + channel];
      const bool same = sample == wave.samples[(i - 1) * wave.channels + channel];
      // Counts repeats, not samples: four equal ones in a row make 3.
      held = same && std::abs(sample) >= top ? held + 1 : 0;
      if (held >= kLongestHeld) return true;
    }
  }
  return false;
}

Wave WithChannels(const Wave& wave, int channels) {
  if (wave.channels == channels) return wave;
  Wave mixed{.rate = wave.rate, .channels = channels};
  for (std::size_t i = 0; i < wave.Length(); ++i) {
    const float* first = &wave.samples[i * wave.channels];
    // Every output channel gets this mean, so stereo 0.2 and 0.6 become 0.4, and mono is simply
    // copied.
    const float mean =
        std::accumulate(first, first + wave.channels, 0.0F) / static_cast<float>(wave.channels);
    mixed.samples.insert(mixed.samples.end(), channels, mean);
  }
  return mixed;
}

void FoldTail(Wave& wave, double seconds) {
  // A whole number of frames, at least one, so that `i % size` stays in its channel: with 8 stereo
  // samples, number 9 is added to number 1. A tail longer than the wave wraps round again, and a
  // wave that is too short is filled up with silence.
  const std::size_t size = std::max(1L, std::lround(seconds * wave.rate)) * wave.channels;
  for (std::size_t i = size; i < wave.samples.size(); ++i) wave.samples[i % size] += wave.samples[i];
  wave.samples.resize(size);
}

void TrimSilentEnd(Wave& wave) {
  std::size_t size = wave.samples.size();
  while (size > 0 && std::abs(wave.samples[size - 1]) < kInaudible) --size;
  // Rounds up to a whole frame: 5 stereo samples become 6. A wave that is silent throughout ends
  // up empty.
  wave.samples.resize((size + wave.channels - 1) / wave.channels * wave.channels);
}

void Normalize(Wave& wave, double loudness) {
  // If 6 dB are missing, the gain would be about 2, but a peak of 0.5 allows only 0.85 / 0.5 =
  // 1.7.
  const double gain = std::min(std::pow(10, (loudness - Loudness(wave)) / 20), kCeiling / Peak(wave));
  for (float& sample : wave.samples) sample *= static_cast<float>(gain);
}

}  // namespace bake
