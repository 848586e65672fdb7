/*
 * Measures space from the ship, or from the view's centre without one, and turns the bearing of a
 * blow into a shake.
 */
#include "space/level/surroundings.h"

#include <cmath>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"

namespace kelvoran {

Vec2 ShipPosition() {
  const obj_Player* ship = TheStage().MainPlayer.Get();
  return ship != nullptr ? ship->Position() : TheView().Centre();
}

double ViewReach() { return engine::Length({TheView().width, TheView().height}) / 2; }

bool IsLeftBehind(const Instance& body) {
  return Distance(body.Position(), ShipPosition()) > 1.1 * ViewReach() + 500;
}

void ShakeFrom(double bearing) {
  constexpr double kBumpShake = 12;
  if (TheSettings().Gamepad < 0) {
    ShakeScreen();
    return;
  }
  // The two strengths add up to 0.9: bearing 0 gives 0 and 0.9, 90 gives 0.45 each, 180 gives 0.9
  // and 0.
  const double rising = 0.005 * std::fmod(bearing, 180);
  const double falling = 0.9 - rising;
  ShakeScreen(kBumpShake, bearing < 180 ? rising : falling, bearing < 180 ? falling : rising);
}

}  // namespace kelvoran
