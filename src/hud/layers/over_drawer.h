#pragma once

#include "core/overlay_base.h"
#include "hud/layers/darkness.h"
#include "hud/layers/daylight.h"
#include "hud/layers/eclipse_clock.h"
#include "hud/layers/gps_markers.h"
#include "hud/layers/space_gps.h"
#include "hud/layers/space_route.h"
#include "hud/layers/status_icons.h"

namespace kelvoran {

// A level's over-layer. Its step runs the eclipse clock, the light and the markers. Over the world it draws
// the bushes, the darkness with its lights, and then all that must stay readable by night; over the HUD, the
// markers and the clock, or the fade of a lost game.
class obj_OverDrawer : public OverlayBase {
 public:
  // Frames that a lost game takes to fade to white, before the game starts again.
  static constexpr double kFadeFrames = 4 * kSecond;
  // Frames between two looks for the planet below the ship, which offers a landing.
  static constexpr double kPlanetBelowEvery = kSecond / 2;

  obj_OverDrawer();

  // Becomes the stage's OverDrawer.
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;
  void OnDrawOverWorld(Canvas& canvas) override;
  void OnDrawOverScreen(Canvas& canvas) override;
  void OnRoomEnd() override;

  const GpsMarkers& Markers() const { return gps_; }

 private:
  static constexpr int kPlanetBelowTimer = 0;

  void RunLight();
  void BuildMarkers();
  void FadeToGameOver(Canvas& canvas);

  EclipseClock clock_;
  Daylight daylight_;
  Darkness darkness_;
  StatusIcons statusIcons_;
  GpsMarkers gps_;
  SpaceGps spaceGps_;
  SpaceRoute spaceRoute_;
  // The fade's progress, from 0 to 1.
  double gameOverCount = 0;
};

}  // namespace kelvoran
