#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The droid is never quite still: its body glows, its eye pulses, and its head drifts about over the body.
class DroidFidget {
 public:
  // The head stays between `low` and `high` on both axes, and moves by `pace` a frame at most.
  explicit DroidFidget(double low = -2.5, double high = 2.5, double pace = 0.25)
      : low_(low), high_(high), pace_(pace) {}

  // Once for each frame drawn.
  void Advance();

  double BodyFrame() const;
  double HeadFrame() const { return clock_; }
  Vec2 HeadPosition() const { return {headX_.position, headY_.position}; }

 private:
  struct Axis {
    double position = 0;
    double drift = 0;
    // Frames until it picks another drift.
    double count = 0;
  };

  void Drift(Axis& axis) const;

  double low_;
  double high_;
  double pace_;
  double clock_ = 0;
  Axis headX_;
  Axis headY_;
};

}  // namespace kelvoran
