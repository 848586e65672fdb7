#include "space/level/surroundings.h"

#include "actors/player/player.h"
#include "core/game.h"

namespace kelvoran {

Vec2 ShipPosition() {
  const obj_Player* ship = TheStage().MainPlayer.Get();
  return ship != nullptr ? ship->Position() : TheView().Centre();
}

double ViewReach() { return engine::Length({TheView().width, TheView().height}) / 2; }

bool IsLeftBehind(const Instance& body) {
  return Distance(body.Position(), ShipPosition()) > 1.1 * ViewReach() + 500;
}

}  // namespace kelvoran
