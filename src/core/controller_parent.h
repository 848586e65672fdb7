#pragma once

#include "core/game_object.h"

namespace kelvoran {

class obj_Player;
class obj_rUrivoParent;

// What the space and planet levels share: the game clock, the listener, the screen shake, the pause and
// full-screen keys, and the black cover that hides a level until it is built. It also brings in the title,
// the implant holders and the overlays. Each override calls the handler here first.
class obj_ControllerParent : public GameObject {
 public:
  static constexpr int kShakeTimer = 11;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnKeyReleased(Key key) override;
  void OnStep() override;
  void OnDrawScreen(Canvas& canvas) override;
  void OnRoomEnd() override;
  void OnRemove() override;

  // Starts a shake, or gives the running one a new length. 0 frames end it.
  void Shake(double frames);

  Handle<obj_Player> player;
  Handle<obj_rUrivoParent> rUrivo;
  bool blackScreen = true;

  double shake = 0;
  double originalZoom = 0;
  // The pad's motors during a shake. Both at 0 mean the usual strength.
  double rVibration = 0;
  double lVibration = 0;

  // The level's working radius.
  double limit = 0;
  // How much life the level has left to spawn.
  double spawnProv = 1;

 private:
  void ShakeView() const;
  void Vibrate() const;
  void StopVibration();
  void EndShake();
};

}  // namespace kelvoran
