#pragma once

#include <optional>

#include "core/factions.h"
#include "core/game_state.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;

// Whoever is looking, for the length of one search. An actor converts to one by itself.
struct Searcher {
  Searcher(const obj_AliveParent& actor);  // NOLINT(*-explicit-*)
  // A shot or a throwable, which wants anything hostile.
  Searcher(const Instance& body, Faction faction) : body(body), faction(faction) {}

  const Instance& body;
  Faction faction;
  double perceptionDist = 750;
  double hunger = 1;
  std::optional<ResearchType> enemyTypePreference;
  bool neutral = false;
};

}  // namespace kelvoran
