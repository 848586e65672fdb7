#pragma once

#include "core/game_object.h"

namespace kelvoran {

class obj_AliveParent;

// A signal of the hacking game, drifting in toward the device. The player taps it away, but not while the
// droid's ring or ray lies over it. It only reports what has happened; the droid acts on that. The world
// overlay draws its marker.
class obj_HackParticle : public GameObject {
 public:
  // Of a tap on it, and of the danger round the ring and the ray.
  static constexpr double radius = 50;

  obj_HackParticle(obj_AliveParent& device, bool dangerous);

  void OnCreate() override;
  void OnStep() override;

  Handle<obj_AliveParent> owner;
  // A tap now would raise the alarm.
  bool negative = true;
  // Set by a tap.
  bool trigger = false;

  // It was tapped while safe, was tapped while dangerous, or has reached the device.
  bool reduceHack = false;
  bool alertHack = false;
  bool cancelHack = false;

  // The size of its marker.
  double fontScale = 0;
  double circleMax = 0;

 private:
  bool IsUnderSweep(Vec2 centre) const;

  Vec2 ownerWasAt_;
};

// A signal on the circle of that radius round the device, heading in at `speed` times its level.
obj_HackParticle& CreateHackParticle(obj_AliveParent& device, int level, double distance, bool negative,
                                     double speed);

}  // namespace kelvoran
