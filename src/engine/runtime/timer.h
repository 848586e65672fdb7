#pragma once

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

}  // namespace engine
