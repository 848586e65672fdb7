#pragma once

#include <utility>

#include "core/game.h"

namespace kelvoran {

// Creates an actor that has no side or strength of its own (see `takesCreationSide`) with these. They stay on
// the stage for the next such actor.
template <class T, class... Args>
T& Create(Vec2 at, double power, Faction faction, Args&&... args) {
  TheStage().CreationPower = power;
  TheStage().CreationFaction = faction;
  return TheWorld().Create<T>(at, std::forward<Args>(args)...);
}

}  // namespace kelvoran
