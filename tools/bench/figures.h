#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// How the benchmarks time their work and report the figures that the targets name.
namespace bench {

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// Each iteration's time, for its median and its 99th percentile, in milliseconds.
class FrameTimes {
 public:
  // As the iteration's time, or as a part of it.
  void Add(benchmark::State& state, double seconds) {
    state.SetIterationTime(seconds);
    Add(seconds);
  }
  void Add(double seconds) { seconds_.push_back(seconds); }

  void Report(benchmark::State& state, const std::string& prefix = "") {
    if (seconds_.empty()) return;
    std::sort(seconds_.begin(), seconds_.end());
    state.counters[prefix + "median_ms"] = At(0.5);
    state.counters[prefix + "p99_ms"] = At(0.99);
    state.counters[prefix + "max_ms"] = seconds_.back() * 1000;
  }

 private:
  double At(double share) const {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(seconds_.size() - 1) + 0.5);
    return seconds_[index] * 1000;
  }

  std::vector<double> seconds_;
};

}  // namespace bench
