#pragma once

#include <array>
#include <string_view>

#include "core/kinds.h"

namespace kelvoran {

// A side in the fighting. Beside those named here, each species is a faction: its research index.
using Faction = int;

inline constexpr Faction kPlayerFaction = 0;
inline constexpr Faction kEggFaction = 1;
inline constexpr Faction kPodFaction = 2;
inline constexpr Faction kSolargonFaction = 3;
inline constexpr Faction kTurretFaction = 4;
inline constexpr Faction kAsteroidFaction = 5;
inline constexpr Faction kEmpireFaction = 14;
inline constexpr Faction kRodiderozFaction = 21;
inline constexpr Faction kCrystalFaction = 23;
inline constexpr int kFactions = 26;
static_assert(kBioKinds <= kFactions, "every species is a side of its own");

enum class Relation { Hostile = -1, Neutral = 0, Allied = 1 };

// Only the lower half is filled: [larger][smaller].
using AllianceTable = std::array<std::array<Relation, kFactions>, kFactions>;

Relation GetAlliance(const AllianceTable& alliance, Faction a, Faction b);
// How the sides stand unless a save says otherwise.
AllianceTable DefaultAlliances();
// Empty for a species, which goes by its own name.
std::string_view FactionName(Faction faction);

}  // namespace kelvoran
