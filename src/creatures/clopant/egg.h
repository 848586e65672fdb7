#pragma once

#include "actors/bases/alive_parent.h"

namespace kelvoran {

// It hatches two seconds after it is disturbed. Smashed before that, it yields crystal. Either way it
// splashes those around it.
class obj_ClopantEgg : public obj_AliveParent {
 public:
  // Frames from the disturbance to the hatching.
  static constexpr double crackSpeed = 2 * kSecond;

  explicit obj_ClopantEgg(double strength = 5);

  void OnTimer(int index) override;
  void OnStep() override;
  void OnRemove() override;

  bool cracking = false;

 private:
  bool IsDisturbed();
};

}  // namespace kelvoran
