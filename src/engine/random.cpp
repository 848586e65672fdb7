/*
 * Turns a seed into a repeatable series of draws, and supplies the seeds. All draws go through
 * Next, which moves the state on by one stride, so the same seed and the same order of draws give
 * the same results.
 */
#include "engine/random.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "engine/numbers.h"

namespace engine {
namespace {

// The generator is SplitMix64: a counter with this stride, scrambled.
constexpr std::uint64_t kStride = 0x9E3779B97F4A7C15;

std::uint64_t Scrambled(std::uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace

// Negative zero equals 0 but has other bits. Writing 0 for both gives them the same series.
void Random::Seed(double seed) { state_ = Scrambled(seed == 0 ? 0 : std::bit_cast<std::uint64_t>(seed)); }

std::uint64_t Random::Next() { return Scrambled(state_ += kStride); }

// The upper 53 bits are as many as a double holds exactly, so the factor lies in [0, 1) and cannot
// round up to 1.
double Random::Real(double bound) { return static_cast<double>(Next() >> 11) * 0x1p-53 * bound; }

double Random::Real(double low, double high) {
  const double value = low + Real(high - low);
  // The sum can round up to `high`, which must stay excluded.
  return value == high ? std::nextafter(high, low) : value;
}

int Random::Whole(double most) { return Whole(0, RoundToInt(std::trunc(most))); }

int Random::Whole(int low, int high) {
  const double least = std::min(low, high);
  const double most = std::max(low, high);
  // The bounds are doubles because the count of an int's whole range would overflow an int. For 1
  // to 6, Real(6) is floored to 0 to 5 and added to 1.
  return static_cast<int>(least + std::floor(Real(most - least + 1)));
}

FixedSeedSource::FixedSeedSource(std::uint64_t series) : last_(Scrambled(series)) {}

double FixedSeedSource::NextSeed() {
  // An odd stride visits every 31-bit number before it repeats one.
  last_ += kStride;
  // The low 31 bits fit a double exactly. They need no scrambling here, since Random::Seed does
  // it.
  return static_cast<double>(last_ & 0x7FFFFFFF);
}

ClockSeedSource::ClockSeedSource()
    : FixedSeedSource(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

}  // namespace engine
