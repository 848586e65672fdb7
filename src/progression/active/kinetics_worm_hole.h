#pragma once

#include "core/game_object.h"

namespace kelvoran {

// The Vortex ability's whirl. It grows in a second, draws everything that is not on the player's side along
// a spiral into its eye, and shrinks away once told to die.
class obj_KineticsWormHole : public GameObject {
 public:
  obj_KineticsWormHole();

  void OnStep() override;

  // The Vortex level when it opened.
  const int level;
  // How wide it grows.
  const double width;
  // Its pull, a frame.
  const double strength;
  // Of the scale, a frame.
  const double growSpeed;
  bool growing = true;
  bool dying = false;

 private:
  void Pull() const;
  void Grow();
};

}  // namespace kelvoran
