#pragma once

#include "core/game_object.h"

namespace kelvoran {

// The options, which are also the pause screen and the place where a tip is read. The settings are stored
// however the screen is left.
class obj_OptionsController : public GameObject {
 public:
  void OnCreate() override;
  void OnKeyReleased(Key key) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRoomEnd() override;
};

}  // namespace kelvoran
