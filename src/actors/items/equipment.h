#pragma once

#include <optional>

#include "actors/items/item.h"
#include "core/game_state.h"

// From what the player owns to what a body fights with. A body's OnCreate loads its equipment, puts on the
// suit or the hull, and equips the weapons.
namespace kelvoran {

class obj_Player;

struct EquipedWeapons {
  std::optional<WornItem> leftWeapon;
  std::optional<WornItem> rightWeapon;
  std::optional<WornItem> bigWeapon;
};

struct CharEquipment : EquipedWeapons {
  std::optional<WornItem> suit;
};

struct ShipEquipment : EquipedWeapons {
  std::optional<WornItem> hull;
};

// The stealth that a slot gives while it is empty.
inline constexpr double kNoProtectionStealth = 8;
inline constexpr double kNoSmallWeaponStealth = 2;
inline constexpr double kNoBigWeaponStealth = 4;

// Once for a body: the empty slots add to its STEALTHBASE, and it takes up its big weapon if it has one.
// They change nothing but the body.
CharEquipment LoadEquipedItems(obj_Player& character);
ShipEquipment LoadEquipedParts(obj_Player& ship);

// Fill the weapon slots, the armour and the weapon set, and the ship's stealth level. They are functions of
// their arguments alone, so a stat sheet can arm a body outside any level. One without weapons gets the Fist.
void ArmCharacter(obj_Player& character, const CharEquipment& equipment, const Skills& skills);
void ArmShip(obj_Player& ship, const ShipEquipment& equipment, const Skills& skills);

// The same in play, at creation and again after a berserk: they also end the body's beams and tell the game
// state its weapon set.
void EquipWeapons(obj_Player& character, const CharEquipment& equipment);
void EquipShipWeapons(obj_Player& ship, const ShipEquipment& equipment);

// The HUD's weapon switch. The droid refuses a switch to an empty set.
void ChangeWeaponsFull(obj_Player& player);
// The switch itself. A berserk keeps the set.
void ChangeWeapons(obj_Player& player);

// A feeble stand-in for the weapon of that attack slot.
obj_Item LoadDefaultWeapons(int slotIndex);

}  // namespace kelvoran
