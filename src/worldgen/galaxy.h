#pragma once

#include "core/game_state.h"
#include "core/places.h"

// Nothing generated is stored. This floor turns seeds into plain descriptions, which the levels and the maps
// all build from, so every draw in it, and the order of the draws, is part of the save format. Each function
// seeds the generator that it is given before it draws.
namespace kelvoran {

// All that a game contributes to the making of its sectors.
struct Galaxy {
  double SEED = 0;
  PlayMode mode = PlayMode::Darkness;
  bool UnfadingDead = false;
  // Where the game began.
  Sector firstSector;

  static Galaxy Of(const GameState& state);

  // While the Unfading lives, a sun that goes dark stays dark.
  constexpr bool EclipsesLast() const { return mode == PlayMode::Darkness && !UnfadingDead; }
};

// The moment on the game clock at which the darkness, spreading from sector 0,0, reaches a sector.
double SectorEclipseTime(Sector sector);

// The Empire's strength in an assault: 1 at its home in sector 0,0 and 0 a hundred sectors out, falling on
// beyond. 0 in the other modes.
double AssaultTier(PlayMode mode, Sector sector);

// Whether this is the home-world that an assault must destroy, and it still stands.
bool IsEmpirePlanet(const GameState& state, Sector sector, int planetIndex, std::optional<int> moonIndex);

}  // namespace kelvoran
