#pragma once

#include "core/game_object.h"

namespace kelvoran {

// A level's under-layer. Beneath the actors it draws what the droid's scans have revealed of them: life and
// shield, the view cones that a player in stealth must keep out of, and the areas of coming blows.
class obj_BelowDrawer : public GameObject {
 public:
  obj_BelowDrawer();

  void OnDraw(Canvas& canvas) override;
};

}  // namespace kelvoran
