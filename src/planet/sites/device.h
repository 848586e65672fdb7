#pragma once

#include "actors/bases/enemy_parent.h"

namespace kelvoran {

// What an antenna and an escape pod have in common: a shielded machine that stands still, harms nobody, can
// be hacked, and may be set to blow itself up.
class HackableDevice : public obj_EnemyParent {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnRemove() override;

 protected:
  // The hack's time is in frames, before the droid's skill shortens it.
  HackableDevice(Sprite body, double width, double baseHackTime);

  // It is being removed at 0 hp, and its wreckage has been dropped.
  virtual void OnWrecked() = 0;

 private:
  double baseHackTime_;
};

}  // namespace kelvoran
