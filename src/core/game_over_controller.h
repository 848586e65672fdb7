#pragma once

#include "core/game_object.h"

namespace kelvoran {

// A game-over screen that can stand in any room: the agent's final figures, and a restart at a click.
class obj_GameOverController : public GameObject {
 public:
  obj_GameOverController();

  void OnTimer(int index) override;
  void OnPointer(const PointerEvent& event) override;
  void OnDrawScreen(Canvas& canvas) override;

  // Not at once, or the click that lost the game would end the screen too.
  bool okToEnd = false;
};

}  // namespace kelvoran
