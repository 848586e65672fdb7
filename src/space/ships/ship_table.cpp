/*
 * Holds the stats of the ship kinds as one compile-time array and answers lookups in it. The rows
 * are indexed by the value of ShipKind, so ClassOf needs no search, and a static_assert stops the
 * build when a row is out of place. The ship constructor reads a row through ClassOf, copies its
 * stats and passes the guns that have an interval to Arm. The way back, from a research entry to a
 * ship, is a search over the same rows.
 */
#include "space/ships/ship_table.h"

#include <cstddef>

#include "assets/sprites.h"
#include "core/scores/achievements.h"

namespace kelvoran {
namespace {

constexpr double kAllRound = 360;

// Takes the gun by value, so the shared constant stays as it is and each mount gets its own copy.
// Trek carries the same swarm twice this way, at 45 and -45 degrees.
constexpr ShipGun Mounted(ShipGun gun, double shootAngle) {
  gun.shootAngle = shootAngle;
  return gun;
}

// clang-format off
constexpr ShipGun kNoGun{};
// No attackAngle is given, so the missile keeps the default of 60, unlike the all-round guns
// below. Titan carries it in two slots, and at tier 3 the grade makes their level 0.6 * 3 = 1.8.
constexpr ShipGun kTitanMissile{.fireRate = 36, .range = 800, .dmg = 40, .stun = 40, .seeker = true, .grade = 0.6};
constexpr ShipGun kTrekSwarm{.attackAngle = kAllRound, .fireRate = 48, .range = 800, .dmg = 45,
                             .dispersion = true, .seeker = true, .grade = 0.2};
constexpr ShipGun kFalconBroadside{.attackAngle = kAllRound, .fireRate = 36, .range = 800, .dmg = 100, .stun = 5,
                                   .dispersion = true, .seeker = true, .grade = 0.6};
// Differs from Falcon's broadside in the elemental damage alone. Arm copies that 100 into ice,
// fire and electricity each, so the slot holds 300 of elemental damage beside its dmg of 100.
constexpr ShipGun kUnfadingBroadside{.attackAngle = kAllRound, .fireRate = 36, .range = 800, .dmg = 100,
                                     .elemental = 100, .stun = 5, .dispersion = true, .seeker = true, .grade = 0.6};

// Rows must stand in the order of ShipKind, and the fields of a row in the order in which the
// struct declares them, as designated initializers require. A field left out takes its default
// from ship_table.h: Shark names no speed and flies at 300 a second. The place in guns is the slot
// number, so kNoGun is a spacer: Blade's one gun lands in slot 2, while slots 0 and 1 stay
// unarmed. Slots left off at the end are empty as well, as for Trek, which fills two.
constexpr auto kShipClasses = std::to_array<ShipClass>({
    {.kind = ShipKind::Blade, .name = "Blade", .hull = spr_ShipBladeTOP, .partsSpr = spr_ShipBladeParts,
     .scanAchievement = Achievement::ScanBladeOrFalcon, .researchIndex = TechKind::Blade,
     .tier = 2, .width = 75, .maxHp = 40, .shield = 60, .armor = 10, .ramsWithShield = false,
     .guns = {kNoGun, kNoGun, {.fireRate = 18, .range = 400, .dmg = 30, .eraser = true}}},

    {.kind = ShipKind::Titan, .name = "Titan", .hull = spr_ShipTitanTOP, .partsSpr = spr_ShipTitanParts,
     .scanAchievement = Achievement::ScanTitan, .researchIndex = TechKind::Titan,
     .tier = 3, .width = 100, .maxHp = 120, .shield = 160, .armor = 20,
     .speed = 250, .perception = 5,
     .guns = {{{.fireRate = 24, .range = 600, .dmg = 45, .aoe = true}, kTitanMissile, kTitanMissile}}},

    {.kind = ShipKind::Trek, .name = "Trek", .hull = spr_ShipTrekTOP, .partsSpr = spr_ShipTrekParts,
     .scanAchievement = Achievement::ScanTrek, .researchIndex = TechKind::Trek,
     .tier = 3, .width = 200, .maxHp = 100, .shield = 150, .armor = 10, .resists = 10,
     .speed = 200, .rotation = 5, .perception = 1, .viewAngle = kAllRound, .trayecIndex = Trayec::Shoot,
     .tractor = 3,
     .guns = {Mounted(kTrekSwarm, 45), Mounted(kTrekSwarm, -45)}},

    {.kind = ShipKind::Shark, .name = "Shark", .hull = spr_ShipSharkTOP, .partsSpr = spr_ShipSharkParts,
     .scanAchievement = Achievement::ScanShark, .researchIndex = TechKind::Shark,
     .tier = 1, .width = 50, .maxHp = 10, .shield = 10, .armor = 5,
     .guns = {{{.fireRate = 18, .range = 600, .dmg = 10, .stun = 5, .grade = 0.5}}}},

    {.kind = ShipKind::Trident, .name = "Trident", .hull = spr_ShipTridentTOP, .partsSpr = spr_ShipTridentParts,
     .scanAchievement = Achievement::ScanTrident, .researchIndex = TechKind::Trident,
     .tier = 2, .width = 75, .maxHp = 30, .shield = 60, .armor = 5,
     .teleport = true,
     .guns = {{{.fireRate = 24, .range = 400, .dmg = 30, .stun = 5, .dispersion = true, .grade = 0.5}}}},

    {.kind = ShipKind::Ghost, .name = "Ghost", .hull = spr_ShipGhostTOP, .partsSpr = spr_ShipGhostParts,
     .scanAchievement = Achievement::ScanGhost, .researchIndex = TechKind::Ghost,
     .tier = 2, .width = 75, .maxHp = 40, .shield = 60, .resists = 20,
     .rotation = 5, .perception = 1, .viewAngle = kAllRound, .stealthLvl = 15,
     .guns = {kNoGun, kNoGun,
              {.attackAngle = 180, .fireRate = 24, .range = 600, .dmg = 20, .stun = 5, .seeker = true}}},

    {.kind = ShipKind::Zero, .name = "Zero", .hull = spr_ShipZeroTOP, .partsSpr = spr_ShipZeroParts,
     .scanAchievement = Achievement::ScanZero, .researchIndex = TechKind::Zero,
     .tier = 1, .width = 50, .maxHp = 10, .shield = 10,
     .rotation = 5, .trayecIndex = Trayec::Kamikaze},

    {.kind = ShipKind::Falcon, .name = "Falcon", .hull = spr_ShipFalconTOP, .partsSpr = spr_ShipFalconParts,
     .scanAchievement = Achievement::ScanBladeOrFalcon, .researchIndex = TechKind::Falcon,
     .tier = 4, .width = 225, .maxHp = 750, .shield = 500, .armor = 20,
     .speed = 200, .rotation = 5, .viewAngle = kAllRound, .trayecIndex = Trayec::Shoot,
     .guns = {{{.shootAngle = 180, .attackAngle = kAllRound, .fireRate = 72, .range = 800, .dmg = 170, .stun = 5,
                .dispersion = true, .seeker = true, .grade = 0.2},
               Mounted(kFalconBroadside, -90), Mounted(kFalconBroadside, 90)}}},

    {.kind = ShipKind::Herald, .name = "Herald", .hull = spr_ShipHerald, .partsSpr = spr_RodiderozShipParts,
     .researchIndex = TechKind::Herald, .rodideroz = true,
     .tier = 2, .width = 75, .maxHp = 40, .shield = 80, .armor = 20, .resists = 20,
     .trayecIndex = Trayec::Shoot, .tractor = 3,
     .guns = {kNoGun, kNoGun, {.fireRate = 24, .range = 600, .dmg = 20, .elemental = 20, .aoe = true}}},

    {.kind = ShipKind::Harvester, .name = "Harvester", .hull = spr_ShipHarvester, .partsSpr = spr_RodiderozShipParts,
     .researchIndex = TechKind::Harvester, .rodideroz = true,
     .tier = 3, .width = 125, .maxHp = 100, .shield = 200, .armor = 20, .resists = 20,
     .speed = 250, .perception = 4, .trayecIndex = Trayec::Shoot, .tractor = 3,
     .guns = {{{.fireRate = 18, .range = 400, .dmg = 10, .elemental = 10, .stun = 20, .eraser = true, .grade = 0.2},
               {.fireRate = 48, .range = 400, .dmg = 30, .elemental = 30, .dispersion = true, .grade = 0.6}}}},

    {.kind = ShipKind::Hulk, .name = "Hulk", .hull = spr_ShipHulk, .partsSpr = spr_RodiderozShipParts,
     .researchIndex = TechKind::Hulk, .rodideroz = true,
     .tier = 3, .width = 225, .maxHp = 350, .shield = 750, .armor = 20, .resists = 20,
     .speed = 200, .perception = 4, .trayecIndex = Trayec::Shoot, .tractor = 3,
     .guns = {{{.fireRate = 18, .range = 600, .dmg = 33, .elemental = 33, .stun = 33, .dispersion = true, .grade = 0.2},
               {.fireRate = 48, .range = 800, .dmg = 60, .elemental = 60, .aoe = true, .grade = 0.6}}}},

    {.kind = ShipKind::Unfading, .name = "Unfading", .hull = spr_UnfadingShip, .partsSpr = spr_ShipFalconParts,
     .researchIndex = TechKind::Unfading, .rodideroz = true,
     .tier = 4, .width = 500, .maxHp = 1000, .shield = 2000, .armor = 0, .resists = 20,
     .speed = 200, .rotation = 5, .perception = 5, .viewAngle = kAllRound, .trayecIndex = Trayec::Shoot,
     .guns = {{{.attackAngle = kAllRound, .fireRate = 24, .range = 800, .dmg = 50, .elemental = 50, .stun = 5,
                .eraser = true, .seeker = true, .grade = 0.2},
               Mounted(kUnfadingBroadside, -90), Mounted(kUnfadingBroadside, 90)}}},
});
// clang-format on

constexpr bool IsInKindOrder() {
  for (std::size_t row = 0; row < kShipClasses.size(); ++row) {
    if (kShipClasses[row].kind != static_cast<ShipKind>(row)) return false;
  }
  // The loop alone would accept a table whose last rows are missing, since those that remain are
  // still in place. Naming the last kind catches that, and a kind added after Unfading has to be
  // named here instead.
  return kShipClasses.back().kind == ShipKind::Unfading;
}
static_assert(IsInKindOrder());

}  // namespace

// The cast is a valid index because of the order check above. A value outside the table makes at()
// throw std::out_of_range instead of reading past the end. The reference points into static data,
// so callers may keep it.
const ShipClass& ClassOf(ShipKind kind) { return kShipClasses.at(static_cast<std::size_t>(kind)); }

std::string_view ShipName(ShipKind kind) { return ClassOf(kind).name; }

// The first match wins, so each row needs a researchIndex of its own; one that left it out would
// answer to Blank0.
std::optional<ShipKind> ShipKindOfResearch(TechKind researchIndex) {
  for (const ShipClass& row : kShipClasses) {
    if (row.researchIndex == researchIndex) return row.kind;
  }
  return std::nullopt;
}

}  // namespace kelvoran
