#pragma once

#include "home/base/admin_room_controller.h"
#include "home/maps/gestures.h"

namespace kelvoran {

// What the three maps share: each is worked by gestures, unless a panel is open.
class MapScreen : public obj_AdminRoomControllerParent {
 public:
  void OnBeginStep() override;
  void OnStep() override;

 protected:
  explicit MapScreen(const GestureRules& rules) : gestures(rules) {}

  virtual void OnGesture(const Gesture& gesture) = 0;

  bool IsDoubleTap(Vec2 inRoom);
  // Room units to a unit of the display.
  double ViewScale() const;
  Vec2 ToRoom(Vec2 displayPoint) const;
  // Gives the view that height and the display's shape, and keeps its centre.
  void SetViewHeight(double height) const;
  // Zooms by the gesture's steps, out to that height at most.
  void Zoom(const Gesture& gesture, double tallest) const;

 private:
  MapGestures gestures;
};

}  // namespace kelvoran
