#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/kinds.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_EnemyShipParent;

// The Empire's eight, then the four of the Rodideroz.
enum class ShipKind {
  Blade,
  Titan,
  Trek,
  Shark,
  Trident,
  Ghost,
  Zero,
  Falcon,
  Herald,
  Harvester,
  Hulk,
  Unfading,
};

std::string_view ShipName(ShipKind kind);
// The kind behind an entry of the tech research, if that is a ship.
std::optional<ShipKind> ShipKindOfResearch(TechKind researchIndex);

// A ship with all its stats that is in no room, for the stat sheets.
std::unique_ptr<obj_EnemyShipParent> MakeShip(ShipKind kind);
obj_EnemyShipParent& CreateShip(Vec2 at, ShipKind kind);
// It comes in by warp along that direction, and stops at the point or clear of a rock that lies there.
obj_EnemyShipParent& WarpShip(Vec2 at, double direction, ShipKind kind);

// An Empire ship of about that power.
obj_EnemyShipParent& RandomShip(Vec2 at, double power);
// An ambush: one of those warps in close to the player, and is after the player at once.
obj_EnemyShipParent& WarpRandomShip(double power);

}  // namespace kelvoran
