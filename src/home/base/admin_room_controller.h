#pragma once

#include <optional>

#include "core/game_object.h"
#include "core/stage.h"

namespace kelvoran {

// What every screen of the home dimension shares: its pop-ups, the game clock on the two star maps, and the
// way back to play on Escape or Backspace. Each override calls the handler here first; the four screens that
// the player can beam to then call StartAdminRoom. A screen that takes the pad runs GamepadCursor itself.
class obj_AdminRoomControllerParent : public GameObject {
 public:
  void OnCreate() override;
  void OnRoomStart() override;
  void OnKeyReleased(Key key) override;
  void OnStep() override;
  void OnRoomEnd() override;

  // The display's size and the options, as they were when the screen opened.
  double w = 0;
  double h = 0;
  double mainScale = 1;
  bool tips = true;

 protected:
  // Escape or Backspace. As a rule it leaves the home dimension.
  virtual void GoBack();

 private:
  // The pad's focus waits here while the options screen has the cursor.
  std::optional<MenuCursor> pausedCursor;
};

// Gives a screen whose view is the display a picture behind everything, scaled to cover it.
void SetBackdrop(Sprite backdrop);

}  // namespace kelvoran
