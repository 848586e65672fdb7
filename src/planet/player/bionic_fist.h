#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class obj_Player;

// The character's right hand, which flies out like a grapple. It sweeps up loot on its way and takes hold of
// the first body or rock that it meets, to pull the two together.
class BionicFist {
 public:
  static constexpr double fistSpeed = 60;

  // From its launch until it is home again.
  bool fistOut = false;
  Vec2 fistAt;
  Handle<Instance> fistObject;

 protected:
  // No further than `reach`.
  void ThrowFist(Vec2 from, Vec2 toward, double reach);
  // One frame, while it is out.
  void FlyFist(obj_Player& thrower);
  void ShiftFist(Vec2 offset);

 private:
  enum class Phase { Going, Locked, Returning };

  void SweepUpLoot(obj_Player& thrower) const;
  void FlyOut();
  void SeekGrip(obj_Player& thrower);
  void Haul(obj_Player& thrower);
  bool IsStuck(double gap);
  void Return(const obj_Player& thrower);

  Phase phase_ = Phase::Going;
  Vec2 fistGoal_;
  // The nearest that the haul has brought the two, and the frames since.
  double leastGap_ = 0;
  int stuckFrames_ = 0;
};

}  // namespace kelvoran
