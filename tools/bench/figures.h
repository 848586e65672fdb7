#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

// How the benchmarks time their work and report the figures that the targets name.
namespace bench {

// The time that has passed, and the time that this thread has had a core. On a busy machine the second is
// the fairer figure for work that runs on one core.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  double CpuSeconds() const { return ThreadTime() - cpuStart_; }

 private:
  using Clock = std::chrono::steady_clock;

  static double ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  Clock::time_point start_ = Clock::now();
  double cpuStart_ = ThreadTime();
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
    const auto index =
        static_cast<std::size_t>(std::lround(share * static_cast<double>(seconds_.size() - 1)));
    return seconds_[index] * 1000;
  }

  std::vector<double> seconds_;
};

}  // namespace bench
