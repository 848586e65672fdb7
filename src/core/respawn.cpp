/*
 * Turns a death into a charge and a move, both made straight on the shared game state. SetRespawn
 * settles the price first, then picks the wormhole by the ship's old sector before overwriting it.
 * The spending warning asks the same function for the price, so the two agree.
 */
#include "core/respawn.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/pop_up.h"

namespace kelvoran {
namespace {

constexpr double kBaseCost = 10;
constexpr double kCostPerMinute = 10;

void ChargeRespawn(GameState& state) {
  // Reads and clears the flag at once, so it waives a single charge.
  if (std::exchange(state.WormHoleRespawn, false)) return;
  const double cost = GetRespawnCost();
  // Too few crystals don't stop the respawn: 40 at a cost of 60 become 0.
  state.Crystal = std::max(0.0, state.Crystal - cost);
  WarningPopUp("The respawn has cost us " + ShownNumber(cost) + " crystals boss!");
}

// Of two equally near, the one linked first.
LinkedWormhole NearestLinked(const GameState& state) {
  // Squared distances sort like real ones, so no root is needed. The list must not be empty, since
  // the minimum of nothing is undefined.
  return std::ranges::min(state.linked, {}, [&](const LinkedWormhole& wormhole) {
    const double dx = static_cast<double>(wormhole.sector.x) - state.SectorX;
    const double dy = static_cast<double>(wormhole.sector.y) - state.SectorY;
    return dx * dx + dy * dy;
  });
}

}  // namespace

// Five minutes on the clock give 10 + 50 = 60.
double GetRespawnCost() { return kBaseCost + Round(TheState().Time / (kMinute / kCostPerMinute)); }

void PlaceShipAt(GameState& state, const LinkedWormhole& wormhole) {
  state.SectorX = state.SectorTempX = state.WormHoleX = wormhole.sector.x;
  state.SectorY = state.SectorTempY = state.WormHoleY = wormhole.sector.y;
  state.PlayerX = state.WormHolePosX = wormhole.position.x;
  state.PlayerY = state.WormHolePosY = wormhole.position.y;
  state.TakeOffToSpace = state.PositionPlayer = true;
  state.PlayerRoom = Level::Space;
  state.ShipSolarSystem = state.ShipPlanet = state.ShipMoon = std::nullopt;
  state.ArmyOnPlanet = state.PlanetRouteActive = false;
}

void SetRespawn() {
  GameState& state = TheState();
  state.PlanetHp = state.SpaceHp = 1;
  ChargeRespawn(state);
  PlaceShipAt(state, NearestLinked(state));
}

void WarnRespawn(double amount) {
  const double crystal = TheState().Crystal;
  const double cost = GetRespawnCost();
  // Only crossing the price warns: at 60, going from 100 to 50 does, but ending on 60 or starting
  // there doesn't.
  if (crystal > cost && crystal - amount < cost)
    WarningPopUp("Boss, if you do this, you will not have enough crystals for respawn!");
}

void GameOver() {
  TheStage().Loading = true;
  TheState().GAMEOVER = true;
  SecureSave();
}

std::string_view PermadeathOffText() {
  if (TheState().Permadeath) return "";
  return "##PERMANENT DEATH (OR GAME OVER), SCORE BOARDS AND ACHIEVEMENTS ARE SET OFF IN THIS SAVE.";
}

}  // namespace kelvoran
