/*
 * Holds the fixed table of craftable designs and answers questions about it. A design names only
 * its kind; the kind leads to its section, item case and number of stat rows, and the section
 * leads to the item family. Lookups by kind rely on the table's order, while a lookup by number
 * searches it from the start. What is handed out are views and references into constant tables, so
 * they stay valid for the whole run, and CraftingOrder can keep a pointer to its design.
 */
#include "actors/items/crafting_templates.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "core/game_state.h"

namespace kelvoran {
namespace {

using enum CraftKind;
using enum AttackAnimation;

// Each constant ties a label to the obj_Item field that CraftingOrder::Build writes. GetItemInput
// finds a row by its label, so two rows of one design must not share a label: the second would get
// the value of the first. FillSlot reads SPEED as attacks per second, which is why its factors are
// small: a Katana starts at 10 x 0.125 = 1.25.
constexpr NamedStat kSpeed{"Speed", &obj_Item::SPEED};
constexpr NamedStat kArmor{"Armor", &obj_Item::ARMOR};
// Like Strength Boost, a percentage that AddProwess applies to melee weapons only. A Snake suit
// starts at 5 x 0.5 = 2.5, which is 2.5 percent.
constexpr NamedStat kSpeedBoost{"Speed Boost", &obj_Item::SPEEDBOOST};
constexpr NamedStat kStrengthBoost{"Strength Boost", &obj_Item::STRENGTHBOOST};
// The label and the field have different names here: a row with this label raises EFFECTSRESIST,
// and a change to either must keep the pair together. With a factor of 5, a start of 5 gives 25.
constexpr NamedStat kShieldBonus{"Shield Bonus", &obj_Item::EFFECTSRESIST};
constexpr NamedStat kStealthBonus{"Stealth Bonus", &obj_Item::STEALTHBOOST};
constexpr NamedStat kDamage{"Damage", &obj_Item::DAMAGE};
// Not a distance in itself. Arm multiplies it by the wielder's reach per point and adds the base
// reach of the slot.
constexpr NamedStat kRange{"Range", &obj_Item::RANGE};
constexpr NamedStat kCritical{"Critical", &obj_Item::CRITICAL};
constexpr NamedStat kPush{"Push", &obj_Item::PUSH};
constexpr NamedStat kStun{"Stun", &obj_Item::STUN};
constexpr NamedStat kPropulsion{"Propulsion", &obj_Item::PROPULSION};
constexpr NamedStat kAgility{"Agility", &obj_Item::AGILITY};
constexpr NamedStat kHpBonus{"Hp Bonus", &obj_Item::HPBOOST};

// From here on come the traits that serve as a design's special. Build writes specialValue into
// them as it stands, so no points can be bought on them and they add nothing to the cost or the
// level.
constexpr NamedStat kMele{"Mele", &obj_Item::MELE};
constexpr NamedStat kEraser{"Eraser", &obj_Item::ERASER};
constexpr NamedStat kDispersion{"Dispersion", &obj_Item::DISP};
constexpr NamedStat kSeeker{"Seeker", &obj_Item::SEEKER};
// The one trait here whose value differs between designs: 100 for the Nuker, 50 for the Bomber and
// 1 for the droid's weapons.
constexpr NamedStat kAoe{"Aoe", &obj_Item::AOE};
constexpr NamedStat kCamouflage{"Camouflage", &obj_Item::CAMOUFLAGE};
constexpr NamedStat kDetector{"Detector", &obj_Item::DETECTOR};
constexpr NamedStat kAmbusher{"Ambusher", &obj_Item::AMBUSHER};
constexpr NamedStat kGuardian{"Guardian", &obj_Item::GUARDIAN};
constexpr NamedStat kAmphibious{"Amphibious", &obj_Item::AMPHIBIOUS};

// Beam weapons count as melee, and so take melee relics. The first row's factor is as a rule a quarter above
// that stat's usual one.
// clang-format off
constexpr CraftingTemplate kTemplates[] = {
    {5, "Katana", BigWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kSpeed, 10, 0.125}, {kDamage, 10, 1}, {kPush, 10, 1}, {kCritical, 10, 1}}}},
    {6, "Maul", BigWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kStun, 10, 1.25}, {kDamage, 10, 1}, {kSpeed, 10, 0.1}, {kPush, 10, 1}}}},
    {7, "Halberd", BigWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kDamage, 10, 1.25}, {kSpeed, 10, 0.1}, {kCritical, 10, 1}, {kStun, 10, 1}}}},
    {8, "Drill", BigWeapon, ItemType::Mele, Front, kMele, 1,
     {{{kCritical, 10, 1.5}, {kSpeed, 10, 0.1}, {kDamage, 10, 1}, {kArmor, 10, 1}}}},
    {9, "Rifle", BigWeapon, ItemType::Ranged, Front, kSeeker, 1,
     {{{kSpeed, 10, 0.125}, {kRange, 10, 1}, {kDamage, 10, 1}, {kStun, 10, 1}}}},
    {10, "Blaster", BigWeapon, ItemType::Mele, Front, kEraser, 1,
     {{{kDamage, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kPush, 10, 1}}}},
    {11, "Cannon", BigWeapon, ItemType::Ranged, Front, kDispersion, 1,
     {{{kDamage, 10, 1.25}, {kRange, 10, 1}, {kSpeed, 10, 0.1}, {kPush, 10, 1}}}},

    {12, "Machete", SmallWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kSpeed, 10, 0.125}, {kDamage, 5, 1}, {kPush, 5, 1}, {kCritical, 5, 1}}}},
    {13, "Hammer", SmallWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kStun, 5, 1.25}, {kDamage, 5, 1}, {kSpeed, 10, 0.1}, {kPush, 5, 1}}}},
    {14, "Axe", SmallWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kDamage, 5, 1.25}, {kSpeed, 10, 0.1}, {kCritical, 5, 1}, {kStun, 5, 1}}}},
    {15, "Fist", SmallWeapon, ItemType::Mele, Bounce, kMele, 1,
     {{{kPush, 5, 1.25}, {kSpeed, 10, 0.1}, {kDamage, 5, 1}, {kArmor, 5, 1}}}},
    {16, "Gun", SmallWeapon, ItemType::Mele, Front, kEraser, 1,
     {{{kDamage, 5, 1.25}, {kRange, 5, 1}, {kPush, 5, 1}, {kSpeed, 10, 0.1}}}},
    {17, "SMG", SmallWeapon, ItemType::Ranged, Front, kSeeker, 1,
     {{{kSpeed, 10, 0.125}, {kRange, 5, 1}, {kDamage, 5, 1}, {kStun, 5, 1}}}},
    {18, "Shotgun", SmallWeapon, ItemType::Ranged, Front, kDispersion, 1,
     {{{kDamage, 5, 1}, {kRange, 5, 1}, {kSpeed, 10, 0.1}, {kPush, 5, 1}}}},
    {19, "Shield", SmallWeapon, ItemType::Mele, Front, kMele, 1,
     {{{kArmor, 5, 1.25}, {kSpeed, 10, 0.1}, {kStun, 5, 1}, {kShieldBonus, 5, 5}}}},

    {0, "Snake", Suit, ItemType::Suit, Bounce, kCamouflage, 1,
     {{{kStealthBonus, 5, 1.25}, {kSpeedBoost, 5, 0.5}, {kShieldBonus, 5, 5},
       {kArmor, 5, 1}, {kHpBonus, 5, 5}}}},
    {1, "Panther", Suit, ItemType::Suit, Bounce, kDetector, 1,
     {{{kStrengthBoost, 5, 1.25}, {kSpeedBoost, 5, 0.5}, {kShieldBonus, 5, 5},
       {kStealthBonus, 5, 1}, {kHpBonus, 5, 5}}}},
    {2, "Tiguer", Suit, ItemType::Suit, Bounce, kAmbusher, 1,
     {{{kSpeedBoost, 5, 0.625}, {kShieldBonus, 5, 5}, {kStrengthBoost, 5, 1},
       {kArmor, 5, 1}, {kStealthBonus, 5, 1}}}},
    {3, "Lion", Suit, ItemType::Suit, Bounce, kGuardian, 1,
     {{{kArmor, 5, 1.25}, {kStrengthBoost, 5, 1}, {kSpeedBoost, 5, 0.5},
       {kShieldBonus, 5, 5}, {kHpBonus, 5, 5}}}},
    {4, "Kraken", Suit, ItemType::Suit, Bounce, kAmphibious, 1,
     {{{kShieldBonus, 5, 6.25}, {kArmor, 5, 1}, {kStrengthBoost, 5, 1},
       {kStealthBonus, 5, 1}, {kHpBonus, 5, 5}}}},

    {29, "Lance", BigGun, ItemType::Mele, Front, kEraser, 1,
     {{{kStun, 10, 1.25}, {kDamage, 10, 1}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kCritical, 10, 1}}}},
    {30, "Hunter", BigGun, ItemType::Ranged, Front, kSeeker, 1,
     {{{kRange, 10, 1.25}, {kSpeed, 10, 0.1}, {kDamage, 10, 1}, {kCritical, 10, 1}, {kStun, 10, 1}}}},
    {31, "Nuker", BigGun, ItemType::Ranged, Front, kAoe, 100,
     {{{kSpeed, 10, 0.125}, {kDamage, 10, 1}, {kRange, 10, 1}, {kStun, 10, 1}, {kPush, 10, 1}}}},
    {32, "Dragon", BigGun, ItemType::Ranged, Front, kDispersion, 1,
     {{{kDamage, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kPush, 10, 1}, {kStun, 10, 1}}}},

    {25, "Beam", SmallGun, ItemType::Mele, Front, kEraser, 1,
     {{{kStun, 5, 1.25}, {kDamage, 5, 1}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kCritical, 5, 1}}}},
    {26, "Bomber", SmallGun, ItemType::Ranged, Front, kAoe, 50,
     {{{kSpeed, 10, 0.125}, {kDamage, 5, 1}, {kRange, 10, 1}, {kStun, 5, 1}, {kPush, 5, 1}}}},
    {27, "Seeker", SmallGun, ItemType::Ranged, Front, kSeeker, 1,
     {{{kRange, 10, 1.25}, {kSpeed, 10, 0.1}, {kDamage, 5, 1}, {kCritical, 5, 1}, {kStun, 5, 1}}}},
    {28, "Avalanche", SmallGun, ItemType::Ranged, Front, kDispersion, 1,
     {{{kDamage, 5, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kPush, 5, 1}, {kStun, 5, 1}}}},

    {20, "Ghost", Hull, ItemType::Hull, Bounce, kCamouflage, 1,
     {{{kStealthBonus, 5, 1.25}, {kHpBonus, 5, 5}, {kAgility, 5, 0.5},
       {kPropulsion, 5, 0.5}, {kShieldBonus, 5, 5}}}},
    {21, "Shark", Hull, ItemType::Hull, Bounce, kAmbusher, 1,
     {{{kPropulsion, 5, 0.625}, {kAgility, 5, 0.5}, {kShieldBonus, 5, 5},
       {kArmor, 5, 1}, {kStealthBonus, 5, 1}}}},
    {22, "Titan", Hull, ItemType::Hull, Bounce, kGuardian, 1,
     {{{kArmor, 5, 1.25}, {kPropulsion, 5, 0.5}, {kAgility, 5, 0.5},
       {kShieldBonus, 5, 5}, {kHpBonus, 5, 5}}}},
    {23, "Trek", Hull, ItemType::Hull, Bounce, kDetector, 1,
     {{{kAgility, 5, 0.625}, {kPropulsion, 5, 0.5}, {kArmor, 5, 1}, {kHpBonus, 5, 5}, {kShieldBonus, 5, 5}}}},
    {24, "Falcon", Hull, ItemType::Hull, Bounce, kAmphibious, 1,
     {{{kHpBonus, 5, 6.25}, {kAgility, 5, 0.5}, {kPropulsion, 5, 0.5},
       {kArmor, 5, 1}, {kStealthBonus, 5, 1}}}},

    {35, "Harpoon", rUrivo, ItemType::Ranged, Front, kSeeker, 1,
     {{{kStun, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
    {33, "Apple", rUrivo, ItemType::Ranged, Front, kAoe, 1,
     {{{kPush, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
    {34, "Ray", rUrivo, ItemType::Mele, Front, kEraser, 1,
     {{{kCritical, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
    {36, "USB", rUrivo, ItemType::Ranged, Front, kSeeker, 1,
     {{{kPush, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
    {37, "Mini", rUrivo, ItemType::Mele, Front, kEraser, 1,
     {{{kStun, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
    {38, "Chip", rUrivo, ItemType::Ranged, Front, kAoe, 1,
     {{{kCritical, 10, 1.25}, {kSpeed, 10, 0.1}, {kRange, 10, 1}, {kDamage, 10, 1}}}},
};
// clang-format on
static_assert(std::size(kTemplates) == kDesigns);

// By CraftKind.
constexpr std::array<CraftKindInfo, 7> kKinds{{
    {"Big Weapon", CraftSection::PersonalGear, ItemCase::BigWeapon, 4},
    {"Small Weapon", CraftSection::PersonalGear, ItemCase::SmallWeapon, 4},
    {"Exo-Suit", CraftSection::PersonalGear, ItemCase::Suit, 5},
    {"Big Gun", CraftSection::ShipParts, ItemCase::ShipBigWeapon, 5},
    {"Small gun", CraftSection::ShipParts, ItemCase::ShipSmallWeapon, 5},
    {"Hull", CraftSection::ShipParts, ItemCase::Hull, 5},
    {"", CraftSection::rUrivo, ItemCase::rUrivoWeapon, 4},
}};

// What a section adds to the chain from kind to item: the name to show, and the family that its
// items get as SUPERTYPE.
struct SectionInfo {
  std::string_view name;
  ItemFamily family;
};

// By CraftSection.
constexpr std::array<SectionInfo, 3> kSections{{
    {"Ship Parts", ItemFamily::Part},
    {"Personal Gear", ItemFamily::Equipment},
    {"rUrivo", ItemFamily::rUrivo},
}};

// The enum's number is the index, so kSections must keep the order of CraftSection. A number
// outside the table makes at() throw.
const SectionInfo& InfoOf(CraftSection section) { return kSections.at(static_cast<std::size_t>(section)); }

}  // namespace

CraftSection CraftingTemplate::TYPEID() const { return InfoOf(CASEID).TYPEID; }

ItemCase CraftingTemplate::CASE() const { return InfoOf(CASEID).CASE; }

// Takes two lookups: a Katana is a BigWeapon, that kind lies in PersonalGear, and that section's
// family is Equipment. A design can therefore not disagree with its section.
ItemFamily CraftingTemplate::SUPERTYPE() const { return InfoOf(TYPEID()).family; }

// The array has room for five rows in every design, and the kind tells how many count: four for
// weapons held by hand and for the droid's, five for suits and ship parts. The count in kKinds
// must not exceed kMaxStatRows, as first() doesn't allow more than the array holds. The span
// points into this template and must not outlive it.
std::span<const StatRow> CraftingTemplate::Rows() const { return std::span(rows).first(InfoOf(CASEID).rows); }

// Fills in a throwaway item with just its family and name, so that the picture comes from the same
// routine that Build uses for the finished item.
Sprite CraftingTemplate::SidePicture() const {
  obj_Item item;
  item.SUPERTYPE = SUPERTYPE();
  item.SUPERNAME = name;
  SetItemSprites(item);
  return item.SIDE;
}

// Indexed by the enum's number, so a new CraftKind needs its entry at the same place in kKinds. A
// number outside the table makes at() throw.
const CraftKindInfo& InfoOf(CraftKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

std::string_view SectionName(CraftSection section) { return InfoOf(section).name; }

std::span<const CraftingTemplate> AllTemplates() { return kTemplates; }

namespace {

// The table is sorted by kind.
struct ByKind {
  // equal_range compares a row with a kind and also a kind with a row, hence the two overloads.
  // Both must express the same order, that of the enum's numbers.
  bool operator()(const CraftingTemplate& row, CraftKind kind) const { return row.CASEID < kind; }
  bool operator()(CraftKind kind, const CraftingTemplate& row) const { return kind < row.CASEID; }
};

}  // namespace

// A binary search for the block of one kind: SmallWeapon gives the eight designs from Machete to
// Shield. It needs each kind's designs to stand together and the blocks to follow the order of
// CraftKind; a design put in the wrong block could be missed without any error. Within a block the
// order is free, and is the one that callers see.
std::span<const CraftingTemplate> TemplatesOf(CraftKind kind) {
  const auto [first, last] = std::equal_range(std::begin(kTemplates), std::end(kTemplates), kind, ByKind{});
  return {first, last};
}

// Searches one by one because the table is sorted by kind and not by number: it opens with 5, and
// 0 comes after 19. The result is dereferenced unchecked, so each number from 0 to kDesigns - 1
// must occur in the table. The static_assert compares only the count, and would not notice a
// number used twice in place of another.
const CraftingTemplate& TemplateOf(int design) {
  assert(design >= 0 && design < kDesigns);
  return *std::ranges::find(kTemplates, design, &CraftingTemplate::DISCID);
}

}  // namespace kelvoran
