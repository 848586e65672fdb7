#pragma once

#include "home/base/admin_room_controller.h"
#include "home/base/buttons.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The hub: an observation deck with a door to each of the other screens, and beside each door a note of what
// waits behind it. Going back from here opens the options.
class obj_AdminController : public obj_AdminRoomControllerParent {
 public:
  void OnCreate() override;
  void OnKeyReleased(Key key) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

 private:
  void GoBack() override;
  void CreateDoors() const;
  double CalloutEdge() const;
  struct EclipseClock {
    Vec2 at;
    double scale;
  };
  EclipseClock PlaceEclipseClock() const;

  // Frames to the eclipse. The clock stands still here.
  double sunEclipseTime = 0;
  ResourceBadges badges;
};

// Opens the briefing. It sits on the bottom edge, half out of sight.
class obj_MissionInfo : public RomboidButton {
 public:
  obj_MissionInfo();

  void OnCreate() override;

 private:
  void OnTap() override;
};

}  // namespace kelvoran
