#pragma once

#include "actors/bases/enemy_parent.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "support/play.h"

namespace kelvoran {

inline constexpr double kTargetLife = 1000;

// A round body with plenty of life, which looks for no objective of its own.
template <class T = obj_AliveParent>
T& PlaceTarget(Vec2 at, Faction faction, double radius = 20) {
  auto& body = TheWorld().Create<T>(at);
  body.SetSprite(spr_CircularBlocker, 2 * radius);
  body.faction = faction;
  body.hp = body.maxHp = kTargetLife;
  body.unarmed = true;
  return body;
}

inline double LifeLost(const obj_AliveParent& body) { return kTargetLife - body.hp; }

}  // namespace kelvoran
