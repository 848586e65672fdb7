#pragma once

#include <array>
#include <string_view>

#include "actors/ai/steered_ship.h"
#include "space/ships/ship_kinds.h"

namespace kelvoran {

// One weapon slot of a kind. Without an interval the slot is empty.
struct ShipGun {
  // Where its muzzle lies, and how far off the nose it still fires.
  double shootAngle = 0;
  double attackAngle = 60;
  double fireRate = 0;
  double range = 0;
  double dmg = 0;
  // Of ice, fire and electricity each.
  double elemental = 0;
  double stun = 0;
  bool dispersion = false;
  bool eraser = false;
  bool aoe = false;
  bool seeker = false;
  // Its level, which only picks the look of the shot, as a share of the ship's tier.
  double grade = 1;
};

struct ShipClass {
  ShipKind kind;
  std::string_view name;
  Sprite hull;
  Sprite partsSpr;
  Achievement scanAchievement{};
  TechKind researchIndex = TechKind::Blank0;
  // It is born a ghost, which adds to its shield.
  bool rodideroz = false;

  double tier = 1;
  double width = 0;
  double maxHp = 0;
  double shield = 0;
  double armor = 1;
  // Against effects and all three elements.
  double resists = 0;
  // Its shield counts toward what it does in a collision.
  bool ramsWithShield = true;

  // A second.
  double speed = 300;
  // Degrees a frame.
  double rotation = 2.5;
  double perception = 3;
  double viewAngle = 60;
  Trayec trayecIndex = Trayec::Charge;
  double stealthLvl = 0;
  bool teleport = false;
  double tractor = 0;

  std::array<ShipGun, kWeaponSlots> guns{};
};

const ShipClass& ClassOf(ShipKind kind);
// Puts the gun in the slot, ready to fire.
void Arm(AttackSlot& weapon, const ShipGun& gun, double tier);

}  // namespace kelvoran
