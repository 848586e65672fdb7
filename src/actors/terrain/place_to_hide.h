#pragma once

#include "actors/terrain/vision_blocker.h"
#include "worldgen/scenery.h"

namespace kelvoran {

// A blocker that also hides whoever stands well inside it.
class obj_PlaceToHide : public obj_VisionBlocker {
 public:
  // The player sees through the one that the droid is on.
  bool IsSeenThroughBy(const Instance& watcher) const override;
  bool IsDroidsTarget() const;

  // Under a dark sun it hides nobody.
  bool eclipse = false;
};

// A bush. It stands above the actors, so the over-layer draws it; here it only decides how it is to look.
class obj_PlaceToHideCircle : public obj_PlaceToHide {
 public:
  explicit obj_PlaceToHideCircle(const SceneryLook& look);

  void OnEndStep() override;
  void OnDraw(Canvas& /*canvas*/) override {}

  bool isOnView = true;
  // The player is to see what is under it.
  bool transparent = false;
  double shadowWidth = 0;

 private:
  bool CoversScannedEnemy() const;
};

}  // namespace kelvoran
