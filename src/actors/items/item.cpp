/*
 * Chooses an item's pictures and tells which attack a weapon type makes. SetItemSprites treats
 * relics apart; for anything else it takes the family's table from DesignsOf, searches it by
 * SUPERNAME and falls back on a placeholder. The tables are constant, so the item passed in is all
 * that changes.
 */
#include "actors/items/item.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "assets/sprites.h"

namespace kelvoran {
namespace {

struct DesignPictures {
  std::string_view name;
  Sprite worn;
  Sprite top;
  // Left out where the top view serves for both.
  Sprite side = {};
};

// Guns and hulls share this table, as both belong to the Part family. Sprite names need not follow
// the design's: "Nuker" is worn as spr_Flooder, and "Hunter" as spr_Nuker.
constexpr DesignPictures kShipParts[] = {
    {"Shark", spr_ShipShark, spr_DesignShark},    {"Trek", spr_ShipTrek, spr_DesignTrek},
    {"Titan", spr_ShipTitan, spr_DesignTitan},    {"Ghost", spr_ShipGhost, spr_DesignGhost},
    {"Falcon", spr_ShipFalcon, spr_DesignFalcon}, {"Beam", spr_Beam, spr_DesignBeam},
    {"Lance", spr_Lance, spr_DesignLance},        {"Bomber", spr_Rainer, spr_DesignBomber},
    {"Nuker", spr_Flooder, spr_DesignNuker},      {"Avalanche", spr_Avalanch, spr_DesignAvalanche},
    {"Dragon", spr_Dragon, spr_DesignDragon},     {"Seeker", spr_Seeker, spr_DesignSeeker},
    {"Hunter", spr_Nuker, spr_DesignHunter},
};

constexpr DesignPictures kPersonalGear[] = {
    {"Panther", spr_SuitPanther, spr_DesignPantherTop, spr_DesignPantherSide},
    {"Tiguer", spr_SuitTiguer, spr_DesignTiguerTop, spr_DesignTiguerSide},
    {"Lion", spr_SuitLion, spr_DesignLionTop, spr_DesignLionSide},
    {"Kraken", spr_SuitKraken, spr_DesignKrakenTop, spr_DesignKrakenSide},
    {"Snake", spr_SuitSnake, spr_DesignSnakeTop, spr_DesignSnakeSide},
    {"Shield", spr_Shield, spr_DesignShieldTop, spr_DesignShieldSide},
    {"Hammer", spr_Hammer, spr_DesignHammer},
    {"Maul", spr_Maul, spr_DesignMaul},
    {"Fist", spr_Fist, spr_DesignFist},
    {"Drill", spr_Drill, spr_DesignDrill},
    {"Machete", spr_Machete, spr_DesignMachete},
    {"Katana", spr_Katana, spr_DesignKatana},
    {"Axe", spr_Axe, spr_DesignAxe},
    {"Halberd", spr_Halberd, spr_DesignHalberd},
    {"Gun", spr_Gun, spr_DesignGunTop, spr_DesignGunSide},
    {"Rifle", spr_Rifle, spr_DesignRifleTop, spr_DesignRifleSide},
    {"Shotgun", spr_Shotgun, spr_DesignShotgunTop, spr_DesignShotgunSide},
    {"Cannon", spr_Cannon, spr_DesignCannonTop, spr_DesignCannonSide},
    {"SMG", spr_Smg, spr_DesignSmgTop, spr_DesignSmgSide},
    {"Blaster", spr_Blaster, spr_DesignBlasterTop, spr_DesignBlasterSide},
};

constexpr DesignPictures kChassis[] = {
    {"Chip", spr_ChassisChip, spr_DesignChip},    {"Harpoon", spr_ChassisHarpoon, spr_DesignHarpoon},
    {"Apple", spr_ChassisApple, spr_DesignApple}, {"Ray", spr_ChassisRay, spr_DesignRay},
    {"USB", spr_ChassisUsb, spr_DesignUsb},       {"Mini", spr_ChassisMini, spr_DesignMini},
};

// None and Addon fall to the default, an empty span in which no name is found.
std::span<const DesignPictures> DesignsOf(ItemFamily family) {
  switch (family) {
    case ItemFamily::Part:
      return kShipParts;
    case ItemFamily::Equipment:
      return kPersonalGear;
    case ItemFamily::rUrivo:
      return kChassis;
    default:
      return {};
  }
}

}  // namespace

// The fields have their defaults by now, and the None family has no table, so the pictures become
// spr_DesignUnknown.
obj_Item::obj_Item() { SetItemSprites(*this); }

void SetItemSprites(obj_Item& item) {
  // Relics need no design name. SPRITEINDEX, which chooses the frame, is left as it is.
  if (item.CASE == ItemCase::Addon) {
    item.SPR = spr_Relic;
    item.TOP = item.SIDE = item.ICON = spr_RelicStrip;
    return;
  }

  // Set before the search, so that an unknown name does not leave the pictures of an earlier
  // design in place.
  item.SPR = item.TOP = item.SIDE = item.ICON = spr_DesignUnknown;
  const auto designs = DesignsOf(item.SUPERTYPE);
  const auto design = std::ranges::find(designs, item.SUPERNAME, &DesignPictures::name);
  if (design == designs.end()) return;
  item.SPR = design->worn;
  item.TOP = design->top;
  // "Hammer" has no side view and gets spr_DesignHammer for both, while "Shield" has its own.
  item.SIDE = design->side ? design->side : design->top;
}

// Suit, Hull and None make no attack.
AttackType AttackTypeOf(ItemType type) {
  if (type == ItemType::Mele) return AttackType::Mele;
  return type == ItemType::Ranged ? AttackType::Ranged : AttackType::None;
}

}  // namespace kelvoran
