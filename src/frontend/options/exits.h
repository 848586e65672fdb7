#pragma once

#include "home/base/buttons.h"

// The ways out of the options.
namespace kelvoran {

// Goes back to the paused room, as it was.
void ResumePausedRoom();

class obj_Resume : public obj_GoToAdminButton {
 public:
  // Where a large GUI scale leaves no room for it, it is made at a smaller one.
  explicit obj_Resume(double scale);

  void OnCreate() override;

 private:
  double scale;
};

// Saves and goes to the player's level, where there is a game to save. Otherwise it only resumes.
class obj_OptionsBack : public obj_AdminBack {
 public:
  // Here Backspace belongs to the screen.
  void OnKeyReleased(Key /*key*/) override {}

 protected:
  void GoBack() override;
};

// Leaves a game for the title, or the title for the desktop, at the second press.
class obj_GameEnd : public RomboidButton {
 public:
  obj_GameEnd();

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;

 protected:
  void OnTap() override;

 private:
  void SetArmed(bool armed);

  bool confirm = false;
};

}  // namespace kelvoran
