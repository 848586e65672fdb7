#pragma once

#include "core/game_object.h"
#include "core/palette.h"

namespace kelvoran {

// The blink at a muzzle, and where a shot ends.
class obj_Flash : public GameObject {
 public:
  // It shows a paler shade of the colour.
  explicit obj_Flash(Color color = kCyan, double size = 1);

  void OnTimer(int index) override;
};

}  // namespace kelvoran
