#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Turns every shadow with the planet, and stretches it with the light level, which is its `alpha` and swings
// between 0 and 0.3.
class obj_LightController : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  void StretchShadows() const;

  // Both a frame.
  double alphaMod = 0;
  double shadowRotation = 0;
};

}  // namespace kelvoran
