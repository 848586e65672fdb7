#pragma once

#include "actors/droid/droid.h"
#include "actors/droid/droid_fidget.h"

namespace kelvoran {

// The droid in space. It scans, shoots and gathers from its dock on the ship's back, and leaves it only to
// hack. A hacked device gets `hacked`, its countdown, and then its OnHacked.
class obj_SpacerUrivo : public obj_rUrivoParent {
 public:
  obj_SpacerUrivo();

  void OnStep() override;
  void OnEndStep() override;
  // Only while it flies free.
  void OnDraw(Canvas& canvas) override;

  // As a part of its ship's picture.
  void DrawDocked(const Figure& ship, Vec2 dock, double heading, double size, double partsScale) const;

 private:
  void ReportJammed(const obj_AliveParent& target) override;
  void Scout();
  void Fight(const obj_Player& ship);
  void Gather();
  void Dock(const obj_Player& ship);
  void Hover();

  DroidFidget dockedFidget_{-5, 10, 0.5};
  DroidFidget freeFidget_;
  double hoverScale_ = 0.5;
  double hoverMod = 1.0 / 192;
};

}  // namespace kelvoran
