/*
 * Makes relics and merges them into items or into one another. RelicMaker rolls a type, then one
 * stat per level, and keeps bit sets of what has come in the present round. The same marks go into
 * the items document, so a maker built later on that document carries the round on. AttachAddon
 * walks the shared field table, and both the plainer merge and the fusing of relics go through it.
 * The stored marks rest on type and stat numbers, so these must stay as they are.
 */
#include "actors/items/relics.h"

#include <algorithm>
#include <string>

#include "actors/items/item_fields.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

// Sets of relic types: a bit for each place in kRelicTypes.
constexpr unsigned kMele = 1;
constexpr unsigned kRanged = 2;
constexpr unsigned kSuit = 4;
constexpr unsigned kHull = 8;
constexpr unsigned kWeapon = kMele | kRanged;
constexpr unsigned kBody = kSuit | kHull;

struct RelicStat {
  // Stored in the rotation, so it never changes. The numbers that are missing are never rolled.
  int number;
  ItemStat member;
  unsigned rolledBy;
  // A melee relic gets twice this.
  double amount;
};

constexpr RelicStat kStats[] = {
    {0, &obj_Item::SPEED, kWeapon, 0.1},      {1, &obj_Item::ARMOR, kMele | kBody, 10},
    {2, &obj_Item::HPBOOST, kBody, 40},       {3, &obj_Item::STRENGTHBOOST, kSuit, 10},
    {4, &obj_Item::EFFECTSRESIST, kBody, 40}, {5, &obj_Item::STEALTHBOOST, kBody, 15},
    {7, &obj_Item::CRITICAL, kWeapon, 10},    {8, &obj_Item::RANGE, kRanged, 10},
    {9, &obj_Item::ARMORPEN, kWeapon, 15},    {10, &obj_Item::PUSH, kWeapon, 10},
    {11, &obj_Item::STUN, kWeapon, 10},       {12, &obj_Item::DISP, kRanged, 1},
    {13, &obj_Item::SEEKER, kRanged, 1},      {15, &obj_Item::AOE, kRanged, 1},
    {18, &obj_Item::BOUNCER, kRanged, 1},     {19, &obj_Item::AMPHIBIOUS, kBody, 1},
    {20, &obj_Item::DETECTOR, kBody, 1},      {21, &obj_Item::AMBUSHER, kBody, 1},
    {23, &obj_Item::CAMOUFLAGE, kBody, 1},    {24, &obj_Item::CHARGER, kHull, 1},
    {25, &obj_Item::PROPULSION, kHull, 5},    {26, &obj_Item::AGILITY, kHull, 5},
    {27, &obj_Item::FIREDAMAGE, kWeapon, 5},  {28, &obj_Item::FIRERESIST, kBody, 10},
    {29, &obj_Item::ELECDAMAGE, kWeapon, 5},  {30, &obj_Item::ELECRESIST, kBody, 10},
    {31, &obj_Item::ICEDAMAGE, kWeapon, 5},   {32, &obj_Item::ICERESIST, kBody, 10},
    {33, &obj_Item::TRUEDAMAGE, kWeapon, 3},  {34, &obj_Item::TRUEARMOR, kBody, 5},
    {35, &obj_Item::HEALER, kBody, 2},        {37, &obj_Item::HAUNTER, kWeapon, 2},
    {38, &obj_Item::ALCHEMICAL, kWeapon, 2},  {39, &obj_Item::VIRAL, kWeapon, 2},
    {40, &obj_Item::SLOWER, kWeapon, 2},      {41, &obj_Item::BLINDER, kWeapon, 2},
    {42, &obj_Item::WEAKENER, kWeapon, 2},    {44, &obj_Item::NINJA, kWeapon, 2},
    {45, &obj_Item::ASSASIN, kWeapon, 2},     {46, &obj_Item::LETHAL, kWeapon, 2},
    {47, &obj_Item::REAPER, kMele, 2},        {48, &obj_Item::TEACHER, kWeapon, 2},
    {49, &obj_Item::LIFESTEAL, kWeapon, 1},   {50, &obj_Item::SPEEDBOOST, kSuit, 5},
    {51, &obj_Item::GUARDIAN, kBody, 1},      {52, &obj_Item::DAMAGEBOOST, kWeapon, 1},
};

constexpr double kHighestPicturedLevel = 5;
constexpr std::string_view kRotation = "addons";

std::string TypeKey(int type) { return Numbered("Type", type); }
std::string StatKey(int type, int stat) { return Numbered("Stat", type) + Numbered(",", stat); }

// Starts with every bit set, so numbers without a row in kStats stay barred, then opens what the
// type can roll. ARMOR has the bits 1 + 4 + 8 = 13: for type 1, Ranged, 13 >> 1 is 6, whose lowest
// bit is 0, so it is barred; for type 2, Suit, 13 >> 2 is 3, so it is open.
std::bitset<kRelicStats> NeverRolled(int type) {
  auto never = ~std::bitset<kRelicStats>();
  for (const RelicStat& stat : kStats) never[stat.number] = (stat.rolledBy >> type & 1U) == 0;
  return never;
}

// The first that is not taken, from `start` upward and then round from 0.
template <std::size_t N>
int FirstFree(const std::bitset<N>& taken, int start) {
  while (taken[start]) start = (start + 1) % static_cast<int>(N);
  return start;
}

}  // namespace

obj_Item AttachAddon(obj_Item item, const obj_Item& relic) {
  // Taken from the item's own damage before the loop below can change it. DAMAGE 40 with a
  // DAMAGEBOOST of 2 gains Round(40 x 0.1 x 2) = 8.
  item.DAMAGE += Round(item.DAMAGE * 0.1 * relic.DAMAGEBOOST);
  for (const ItemField& field : ItemFields()) {
    double& value = item.*field.member;
    if (field.rule == MergeRule::Add || (field.rule == MergeRule::Grant && value == 0)) {
      value += relic.*field.member;
    }
  }
  return item;
}

obj_Item AttachAddonId(const obj_Item& item, obj_Item relic) {
  // A zero adds nothing under any merge rule, and a zero DAMAGEBOOST also cancels the damage
  // bonus. The relic is a copy, so the caller's keeps its values.
  relic.DAMAGEBOOST = relic.CRITICAL = relic.GUARDIAN = 0;
  return AttachAddon(item, relic);
}

double RelicFrame(ItemType type, double level) {
  // Hull comes before Suit here, unlike in kRelicTypes, so the two orders cannot stand in for each
  // other. Each type takes five frames: Hull at level 3 is 2 x 5 + 3 = 13, and Suit at level 9 is
  // capped at 3 x 5 + 5 = 20.
  constexpr std::array kStripOrder{ItemType::Mele, ItemType::Ranged, ItemType::Hull, ItemType::Suit};
  const auto place = static_cast<double>(std::ranges::find(kStripOrder, type) - kStripOrder.begin());
  return place * kHighestPicturedLevel + std::min(level, kHighestPicturedLevel);
}

obj_Item FuseRelics(std::span<const obj_Item> relics) {
  obj_Item fused = relics.front();
  for (const obj_Item& relic : relics.subspan(1)) {
    fused = AttachAddon(fused, relic);
    fused.LVL += relic.LVL;
  }
  fused.NEW = false;
  fused.SPRITEINDEX = RelicFrame(fused.TYPE, fused.LVL);
  return fused;
}

RelicMaker::RelicMaker(IniDocument& items, Random& random) : items_(items), random_(random) {
  for (int type = 0; type < std::ssize(kRelicTypes); ++type) {
    usedAddonType[type] = items.ReadNumber(kRotation, TypeKey(type)) != 0;
    for (int stat = 0; stat < kRelicStats; ++stat) {
      usedAddonStat[type][stat] = items.ReadNumber(kRotation, StatKey(type, stat)) != 0;
    }
  }
  // Has to follow the reading, which assigns every bit and would wipe the marks of stats that a
  // type never rolls.
  FilterAddonStats();
}

obj_Item RelicMaker::CreateAddon(int level, std::optional<ItemType> type) {
  const auto* const given = std::ranges::find(kRelicTypes, type.value_or(ItemType::None));
  const int typeNumber =
      given != kRelicTypes.end() ? static_cast<int>(given - kRelicTypes.begin()) : DrawType();

  obj_Item relic;
  relic.SUPERTYPE = ItemFamily::Addon;
  relic.CASE = ItemCase::Addon;
  relic.NAME = "Relic";
  relic.NEW = true;
  relic.LVL = level;
  relic.TYPE = kRelicTypes[typeNumber];
  relic.SPRITEINDEX = RelicFrame(relic.TYPE, level);
  SetItemSprites(relic);

  StatSet onRelic;
  // A level above the number of stats that the type can roll still stands in LVL, but the surplus
  // draws come back empty.
  for (int rolled = 0; rolled < level; ++rolled) {
    if (const auto stat = DrawStat(typeNumber, onRelic)) onRelic.set(*stat);
  }
  for (const RelicStat& stat : kStats) {
    if (onRelic[stat.number]) relic.*stat.member = stat.amount * (relic.TYPE == ItemType::Mele ? 2 : 1);
  }
  return relic;
}

void RelicMaker::FilterAddonStats() {
  for (int type = 0; type < std::ssize(kRelicTypes); ++type) usedAddonStat[type] |= NeverRolled(type);
}

int RelicMaker::DrawType() {
  const int drawn = static_cast<int>(random_.Real(3.99));
  // A full round is cleared at the next draw, not at the fourth; without this FirstFree would
  // circle for ever. With 0, 1 and 3 used and 3 drawn, it passes 3, 0 and 1 and settles on 2.
  if (usedAddonType.all()) {
    usedAddonType.reset();
    for (int type = 0; type < std::ssize(kRelicTypes); ++type) items_.DeleteKey(kRotation, TypeKey(type));
  }

  const int type = FirstFree(usedAddonType, drawn);
  usedAddonType.set(type);
  items_.WriteNumber(kRotation, TypeKey(type), 1);
  return type;
}

std::optional<int> RelicMaker::DrawStat(int type, const StatSet& onRelic) {
  // Guards the search below: with no stat left to give, even a renewed round would have no free
  // bit, and FirstFree would never return.
  if ((NeverRolled(type) | onRelic).all()) return std::nullopt;

  // The draw comes first, and a spent round takes a second one once it has begun anew.
  StatSet& used = usedAddonStat[type];
  int drawn = static_cast<int>(random_.Real(52.99));
  if ((used | onRelic).all()) {
    used.reset();
    for (int stat = 0; stat < kRelicStats; ++stat) items_.DeleteKey(kRotation, StatKey(type, stat));
    // The reset also cleared the marks of stats that this type never rolls, so they go back before
    // the search. The reference `used` sees them at once.
    FilterAddonStats();
    drawn = static_cast<int>(random_.Real(52.99));
  }

  // Stats already on the relic are barred as well, because a round renewed halfway through a relic
  // no longer marks them.
  const int stat = FirstFree(used | onRelic, drawn);
  used.set(stat);
  items_.WriteNumber(kRotation, StatKey(type, stat), 1);
  return stat;
}

}  // namespace kelvoran
