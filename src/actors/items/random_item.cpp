/*
 * Builds a found item from a kind, a level and a random generator. The kind is first narrowed to a
 * design name: a family rolls a place, a place rolls one of its designs, and a name skips both
 * rolls. The name is then looked up in a fixed table for the item's case, type, animation, trait
 * and stats, and the level is spent point by point on those stats before they are scaled. All
 * rolls draw on the same generator, so their order, and the order of the listed choices, decides
 * what a given seed yields.
 */
#include "actors/items/random_item.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

namespace kelvoran {
namespace {

using enum ItemCase;

// These are pointers to members, not values. A table row can name any field of obj_Item with them,
// so CreateItem raises and scales whichever stats a design has in one loop, without a switch.
constexpr ItemStat ARMOR = &obj_Item::ARMOR;
constexpr ItemStat SPEED = &obj_Item::SPEED;
constexpr ItemStat STUN = &obj_Item::STUN;
constexpr ItemStat EFFECTSRESIST = &obj_Item::EFFECTSRESIST;
constexpr ItemStat DAMAGE = &obj_Item::DAMAGE;
constexpr ItemStat PUSH = &obj_Item::PUSH;
constexpr ItemStat CRITICAL = &obj_Item::CRITICAL;
constexpr ItemStat RANGE = &obj_Item::RANGE;
constexpr ItemStat SPEEDBOOST = &obj_Item::SPEEDBOOST;
constexpr ItemStat STRENGTHBOOST = &obj_Item::STRENGTHBOOST;
constexpr ItemStat STEALTHBOOST = &obj_Item::STEALTHBOOST;
constexpr ItemStat PROPULSION = &obj_Item::PROPULSION;
constexpr ItemStat AGILITY = &obj_Item::AGILITY;
constexpr ItemStat HPBOOST = &obj_Item::HPBOOST;

// Worth (points + base) x factor.
struct RolledStat {
  // Null in the slots that a design leaves empty, such as the fifth of personal gear. Writing
  // through a null pointer to member is undefined behaviour, so a loop over the stats must stop
  // before those slots.
  ItemStat member = nullptr;
  // The base is added before the factor applies, so it is scaled too. With {SPEED, 10, 0.1} and a
  // field that starts at 0, no points give 1 and five points give (5 + 10) x 0.1 = 1.5.
  double base = 0;
  double factor = 0;
};

// Found items have figures of their own, which are not the workshop's.
struct FoundDesign {
  std::string_view name;
  ItemCase CASE;
  ItemType TYPE;
  AttackAnimation ANIMATION;
  // Set outright to traitValue, apart from the rolled stats: no points go to it and no factor
  // scales it. Bomber's AOE is 50 whatever the level.
  ItemStat trait;
  double traitValue;
  // Personal gear uses four.
  std::array<RolledStat, 5> stats;
};

// clang-format off
constexpr FoundDesign kDesigns[] = {
    {"Shield", SmallWeapon, ItemType::Mele, AttackAnimation::Front, &obj_Item::EFFICIENT, 1,
     {{{ARMOR, 5, 1.25}, {SPEED, 10, 0.1}, {STUN, 5, 1}, {EFFECTSRESIST, 5, 1}}}},
    {"Hammer", SmallWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 5, 1}, {PUSH, 5, 1}, {STUN, 5, 1.25}, {SPEED, 10, 0.1}}}},
    {"Fist", SmallWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 5, 1}, {ARMOR, 5, 1}, {PUSH, 5, 1.25}, {SPEED, 10, 0.1}}}},
    {"Machete", SmallWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 5, 1}, {CRITICAL, 5, 1}, {PUSH, 5, 1}, {SPEED, 10, 0.125}}}},
    {"Axe", SmallWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 5, 1.25}, {CRITICAL, 5, 1}, {STUN, 5, 1}, {SPEED, 10, 0.1}}}},
    {"Maul", BigWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 10, 1}, {PUSH, 10, 1}, {STUN, 10, 1.25}, {SPEED, 10, 0.1}}}},
    {"Drill", BigWeapon, ItemType::Mele, AttackAnimation::Front, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 10, 1}, {ARMOR, 10, 1}, {CRITICAL, 10, 1.25}, {SPEED, 10, 0.1}}}},
    {"Katana", BigWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 10, 1}, {CRITICAL, 10, 1}, {PUSH, 10, 1}, {SPEED, 10, 0.125}}}},
    {"Halberd", BigWeapon, ItemType::Mele, AttackAnimation::Bounce, &obj_Item::EFFICIENT, 1,
     {{{DAMAGE, 10, 1.25}, {CRITICAL, 10, 1}, {STUN, 10, 1}, {SPEED, 10, 0.1}}}},
    {"Gun", SmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::ERASER, 1,
     {{{DAMAGE, 5, 1.25}, {RANGE, 5, 1}, {PUSH, 5, 1}, {SPEED, 10, 0.1}}}},
    {"Shotgun", SmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::DISP, 1,
     {{{DAMAGE, 5, 1.25}, {RANGE, 5, 1}, {CRITICAL, 5, 1}, {SPEED, 10, 0.1}}}},
    {"SMG", SmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::SEEKER, 1,
     {{{DAMAGE, 5, 1}, {RANGE, 5, 1}, {STUN, 5, 1}, {SPEED, 10, 0.125}}}},
    {"Blaster", BigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::ERASER, 1,
     {{{DAMAGE, 10, 1.25}, {RANGE, 10, 1}, {PUSH, 10, 1}, {SPEED, 10, 0.1}}}},
    {"Cannon", BigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::DISP, 1,
     {{{DAMAGE, 10, 1.25}, {RANGE, 10, 1}, {CRITICAL, 10, 1}, {SPEED, 10, 0.1}}}},
    {"Rifle", BigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::SEEKER, 1,
     {{{DAMAGE, 10, 1}, {RANGE, 10, 1}, {STUN, 10, 1}, {SPEED, 10, 0.125}}}},
    {"Panther", Suit, ItemType::Suit, AttackAnimation::Bounce, &obj_Item::DETECTOR, 1,
     {{{SPEEDBOOST, 5, 1.25}, {STRENGTHBOOST, 5, 1}, {EFFECTSRESIST, 5, 1.5}, {STEALTHBOOST, 5, 1}}}},
    {"Tiguer", Suit, ItemType::Suit, AttackAnimation::Bounce, &obj_Item::AMBUSHER, 1,
     {{{SPEEDBOOST, 5, 1}, {STRENGTHBOOST, 5, 1.25}, {ARMOR, 5, 1}, {STEALTHBOOST, 5, 1}}}},
    {"Lion", Suit, ItemType::Suit, AttackAnimation::Bounce, &obj_Item::IMPONENT, 1,
     {{{SPEEDBOOST, 5, 1}, {STRENGTHBOOST, 5, 1}, {ARMOR, 5, 1.25}, {EFFECTSRESIST, 5, 1.5}}}},
    {"Kraken", Suit, ItemType::Suit, AttackAnimation::Bounce, &obj_Item::AMPHIBIOUS, 1,
     {{{STEALTHBOOST, 5, 1}, {STRENGTHBOOST, 5, 1}, {ARMOR, 5, 1}, {EFFECTSRESIST, 5, 1.85}}}},
    {"Snake", Suit, ItemType::Suit, AttackAnimation::Bounce, &obj_Item::CAMOUFLAGE, 1,
     {{{STEALTHBOOST, 5, 1.25}, {SPEEDBOOST, 5, 1}, {ARMOR, 5, 1}, {EFFECTSRESIST, 5, 1.5}}}},
    {"Beam", ShipSmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::ERASER, 1,
     {{{DAMAGE, 5, 1}, {RANGE, 10, 1}, {SPEED, 10, 0.1}, {STUN, 5, 1.25}, {CRITICAL, 5, 1}}}},
    {"Bomber", ShipSmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::AOE, 50,
     {{{DAMAGE, 5, 1}, {RANGE, 10, 1}, {SPEED, 10, 0.125}, {STUN, 5, 1}, {PUSH, 5, 1}}}},
    {"Avalanche", ShipSmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::DISP, 1,
     {{{DAMAGE, 5, 1.25}, {RANGE, 10, 1}, {SPEED, 10, 0.1}, {STUN, 5, 1}, {PUSH, 5, 1}}}},
    {"Seeker", ShipSmallWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::SEEKER, 1,
     {{{DAMAGE, 5, 1}, {RANGE, 10, 1.25}, {SPEED, 10, 0.1}, {STUN, 5, 1}, {CRITICAL, 5, 1}}}},
    {"Lance", ShipBigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::ERASER, 1,
     {{{DAMAGE, 10, 1}, {RANGE, 10, 1}, {SPEED, 10, 0.1}, {STUN, 10, 1.25}, {CRITICAL, 10, 1}}}},
    {"Nuker", ShipBigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::AOE, 100,
     {{{DAMAGE, 10, 1}, {RANGE, 10, 1}, {SPEED, 10, 0.125}, {STUN, 10, 1}, {PUSH, 10, 1}}}},
    {"Dragon", ShipBigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::DISP, 1,
     {{{DAMAGE, 10, 1.25}, {RANGE, 10, 1}, {SPEED, 10, 0.1}, {STUN, 10, 1}, {PUSH, 10, 1}}}},
    {"Hunter", ShipBigWeapon, ItemType::Ranged, AttackAnimation::Front, &obj_Item::SEEKER, 1,
     {{{DAMAGE, 10, 1}, {RANGE, 10, 1.25}, {SPEED, 10, 0.1}, {STUN, 10, 1}, {CRITICAL, 10, 1}}}},
    {"Shark", Hull, ItemType::Hull, AttackAnimation::Bounce, &obj_Item::CHARGER, 1,
     {{{PROPULSION, 5, 1.25}, {AGILITY, 5, 1}, {ARMOR, 5, 1}, {EFFECTSRESIST, 5, 1.5}, {HPBOOST, 5, 1}}}},
    {"Titan", Hull, ItemType::Hull, AttackAnimation::Bounce, &obj_Item::IMPONENT, 1,
     {{{PROPULSION, 5, 1}, {AGILITY, 5, 0.1}, {ARMOR, 5, 1.25}, {EFFECTSRESIST, 5, 1.5}, {HPBOOST, 5, 1}}}},
    {"Trek", Hull, ItemType::Hull, AttackAnimation::Bounce, &obj_Item::DETECTOR, 1,
     {{{PROPULSION, 5, 1}, {AGILITY, 5, 1.25}, {ARMOR, 5, 1},
       {STEALTHBOOST, 5, 1}, {EFFECTSRESIST, 5, 1.5}}}},
    {"Falcon", Hull, ItemType::Hull, AttackAnimation::Bounce, &obj_Item::AMBUSHER, 1,
     {{{PROPULSION, 5, 1}, {AGILITY, 5, 1}, {ARMOR, 5, 1}, {STEALTHBOOST, 5, 1}, {HPBOOST, 5, 1.25}}}},
    {"Ghost", Hull, ItemType::Hull, AttackAnimation::Bounce, &obj_Item::CAMOUFLAGE, 1,
     {{{PROPULSION, 5, 1}, {AGILITY, 5, 1}, {EFFECTSRESIST, 5, 1.5},
       {STEALTHBOOST, 5, 1.25}, {HPBOOST, 5, 1}}}},
};
// clang-format on

using Names = std::initializer_list<std::string_view>;

// Each group lists its designs in the order in which a roll picks them.
struct DesignGroup {
  ItemCase place;
  // An initializer_list does not own its elements. Those of kGroups last because the table is
  // static; a group built inside a function and returned would point at a dead array.
  Names designs;
};

// Every design in kDesigns stands in exactly one group, under the place that its CASE gives. A
// name listed here without a row there would still be rolled, and CreateItem would return a bare
// ship part carrying it.
const DesignGroup kGroups[] = {
    {SmallWeapon, {"Shield", "Hammer", "Fist", "Machete", "Axe", "Gun", "SMG", "Shotgun"}},
    {BigWeapon, {"Maul", "Drill", "Katana", "Halberd", "Rifle", "Blaster", "Cannon"}},
    {Suit, {"Panther", "Tiguer", "Lion", "Kraken", "Snake"}},
    {ShipSmallWeapon, {"Beam", "Bomber", "Avalanche", "Seeker"}},
    {ShipBigWeapon, {"Lance", "Nuker", "Dragon", "Hunter"}},
    {Hull, {"Shark", "Titan", "Trek", "Falcon", "Ghost"}},
};

// Small weapons and small guns come twice as often as the others.
std::optional<ItemCase> PickPlace(Random& random, ItemFamily family) {
  // A place is repeated to give it more weight: SmallWeapon fills two of the four entries, a
  // chance of 1/2 against 1/4 each for BigWeapon and Suit.
  if (family == ItemFamily::Equipment) return random.Pick({BigWeapon, Suit, SmallWeapon, SmallWeapon});
  if (family == ItemFamily::Part) return random.Pick({ShipBigWeapon, ShipSmallWeapon, ShipSmallWeapon, Hull});
  return std::nullopt;
}

std::string_view PickFromGroup(Random& random, ItemCase place) {
  // A place without a group, such as ItemCase::Addon, yields an empty name and costs no roll. No
  // design has that name, so CreateItem falls back to its bare part.
  const auto* const group = std::ranges::find(kGroups, place, &DesignGroup::place);
  return group != std::end(kGroups) ? random.PickFrom(group->designs) : std::string_view();
}

// A design's own name is taken as it stands, without a roll.
std::string_view PickDesignName(Random& random, FoundKind kind) {
  if (const auto* family = std::get_if<ItemFamily>(&kind)) {
    const std::optional<ItemCase> place = PickPlace(random, *family);
    return place ? PickFromGroup(random, *place) : std::string_view();
  }
  if (const auto* place = std::get_if<ItemCase>(&kind)) return PickFromGroup(random, *place);
  return std::get<std::string_view>(kind);
}

// Points into the static table, so the result stays valid; null means that no design has the name.
// Names are unique across the table, and the search would stop at the first of two alike.
const FoundDesign* FindDesign(std::string_view name) {
  const auto* const design = std::ranges::find(kDesigns, name, &FoundDesign::name);
  return design != std::end(kDesigns) ? design : nullptr;
}

}  // namespace

obj_Item CreateItem(Random& random, int level, FoundKind kind) {
  const std::string_view name = PickDesignName(random, kind);
  const FoundDesign* design = FindDesign(name);
  obj_Item item;
  item.LVL = level;
  item.NAME = item.SUPERNAME = name;
  // These values stand for an item without a design, which is returned just below with its level
  // and name, but with no points rolled and no call to SetItemSprites.
  item.SUPERTYPE = ItemFamily::Part;
  item.TYPE = ItemType::Ranged;
  item.ANIMATION = AttackAnimation::Bounce;
  if (design == nullptr) return item;

  const bool personal = design->CASE == SmallWeapon || design->CASE == BigWeapon || design->CASE == Suit;
  if (personal) item.SUPERTYPE = ItemFamily::Equipment;
  item.CASE = design->CASE;
  item.TYPE = design->TYPE;
  item.ANIMATION = design->ANIMATION;
  item.*design->trait = design->traitValue;

  const auto stats = std::span(design->stats).first(personal ? 4 : 5);
  // Each point goes to one stat, and the same stat may be picked again. A level of 0 or less
  // spreads nothing, and the bases alone count.
  for (int point = 0; point < level; ++point) item.*random.PickFrom(stats).member += 1;
  // Scaling waits until all the points are in, since it multiplies what has gathered. A Shield
  // with 3 points on ARMOR gets (3 + 5) x 1.25 = 10 if the field starts at 0. No design lists a
  // stat twice, which would add a base and apply a factor twice over.
  for (const RolledStat& stat : stats) item.*stat.member = (item.*stat.member + stat.base) * stat.factor;
  // Only hulls roll these two. A Shark with 3 points on PROPULSION reaches (3 + 5) x 1.25 = 10 and
  // leaves with 20, so the table's figures for them are half the final worth.
  item.AGILITY *= 2;
  item.PROPULSION *= 2;
  SetItemSprites(item);
  return item;
}

}  // namespace kelvoran
