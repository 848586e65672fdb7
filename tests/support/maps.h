#pragma once

#include "core/game.h"
#include "support/sectors.h"

// Ways to begin on a map, and to work it.
namespace kelvoran {

// The player is in that sector's open space, and has read the briefing.
inline StartOptions OnStarMap(const Room& map, PlayMode mode, Sector sector,
                              const std::function<void(GameState&)>& prepare = {}) {
  StartOptions options = InSector(mode, sector);
  options.room = map;
  options.prepare = [=, place = options.prepare](GameState& state) {
    place(state);
    state.PointUlvarin = false;
    state.SectorTempX = sector.x;
    state.SectorTempY = sector.y;
    if (prepare) prepare(state);
  };
  return options;
}

// Puts the character on a planet of the present sector, a walk away from the ship.
inline void StandOn(GameState& state, const PlanetDescription& planet) {
  state.PlayerRoom = Level::Planet;
  state.PositionPlayer = false;
  state.PlayerX = rm_Planet.width / 2 + 1234;
  state.PlayerY = rm_Planet.height / 2;
  state.ShipSolarSystem = 0;
  state.ShipPlanet = planet.planetIndex;
  state.ShipMoon = planet.moonIndex;
  state.Planet = planet.identity.type;
  state.PlanetSize = planet.identity.size;
  state.ShipPlanetSeed = planet.identity.seed;
  state.PlanetCoordenates = planet.identity.coordenates;
  state.PlanetSatelliteState = planet.identity.satelliteState;
  state.SunTimeToEclipse = 1e6;
}

inline void TapInRoom(Driver& driver, Vec2 point) { driver.Tap(driver.OnDisplay(point)); }

}  // namespace kelvoran
