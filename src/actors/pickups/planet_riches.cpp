/*
 * Keeps a planet's crystal record in step with its mined-out deposits, and finds it through the
 * controller.
 */
#include "actors/pickups/planet_riches.h"

#include <utility>

#include "core/controller_parent.h"
#include "core/game.h"

namespace kelvoran {

void PlanetRiches::MineOut(int crystalIndex) {
  // The share is zeroed as it is subtracted, so a second call takes nothing more.
  crystalDeposit -= std::exchange(crystalAmmount.at(crystalIndex), 0);
  crystalString.clear();
  for (const double share : crystalAmmount) crystalString += share == 0 ? '0' : '1';
}

PlanetRiches* FindPlanetRiches() {
  auto* controller = TheWorld().First<obj_ControllerParent>();
  return controller != nullptr ? controller->As<PlanetRiches>() : nullptr;
}

}  // namespace kelvoran
