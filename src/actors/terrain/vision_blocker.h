#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Something on a planet that nobody sees through. To the sight tests it is a disc of its half-width.
class obj_VisionBlocker : public GameObject {
 public:
  virtual bool IsSeenThroughBy(const Instance& /*watcher*/) const { return false; }

  // It is shown, and casts a black shadow away from the player.
  bool draw = false;
};

// A round tank.
class obj_CircularBlocker : public obj_VisionBlocker {
 public:
  obj_CircularBlocker();

  void OnDraw(Canvas& canvas) override;

  double shadowWidth = 0;
};

// A container, turned by its `angle`.
class obj_RectangularBlocker : public obj_VisionBlocker {
 public:
  obj_RectangularBlocker();

  void OnDraw(Canvas& canvas) override;
};

}  // namespace kelvoran
