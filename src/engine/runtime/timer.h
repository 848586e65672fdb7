#pragma once

#include <array>
#include <cstddef>

#include "engine/numbers.h"

namespace engine {

// Counts frames down and fires on the frame in which it reaches 0: 4.8 fires after 5 frames, 0.3 after 1.
class Timer {
 public:
  // 0 or less switches it off.
  void Set(double frames) { left_ = frames > 0 ? frames : kOff; }
  void Stop() { left_ = kOff; }
  bool IsRunning() const { return left_ > 0; }
  // -1 while it is off.
  double Left() const { return left_; }

  // Counts one frame, and says whether the timer fires.
  bool Tick() {
    if (!IsRunning()) return false;
    left_ -= 1;
    if (left_ > kTolerance) return false;
    Stop();
    return true;
  }

 private:
  static constexpr double kOff = -1;
  double left_ = kOff;
};

// An instance's timers, which are read like an array. Whatever can start one goes through a reference that
// these hand out, so they know when none can be running: a large crowd of which most have no timer running
// is then ticked without a look at the timers themselves.
template <std::size_t N>
class Timers {
 public:
  Timer& operator[](std::size_t index) {
    mayRun_ = true;
    return timers_[index];
  }
  const Timer& operator[](std::size_t index) const { return timers_[index]; }
  Timer& at(std::size_t index) {
    mayRun_ = true;
    return timers_.at(index);
  }
  const Timer& at(std::size_t index) const { return timers_.at(index); }
  Timer* begin() {
    mayRun_ = true;
    return timers_.data();
  }
  Timer* end() { return timers_.data() + N; }
  const Timer* begin() const { return timers_.data(); }
  const Timer* end() const { return timers_.data() + N; }
  static constexpr std::size_t size() { return N; }

  // False only while every one is off.
  bool MayRun() const { return mayRun_; }
  // The frame's count, which can stop a timer but never start one.
  bool Tick(std::size_t index) { return timers_[index].Tick(); }
  // After the count: none can be running unless one is.
  void Settle() {
    mayRun_ = false;
    for (const Timer& timer : timers_) mayRun_ = mayRun_ || timer.IsRunning();
  }

 private:
  bool mayRun_ = false;
  std::array<Timer, N> timers_;
};

}  // namespace engine
