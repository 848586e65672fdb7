/*
 * Builds and reads the table of how two sides stand. DefaultAlliances fills the half whose first
 * index is the larger, the diagonal included, and GetAlliance sorts its arguments to match, so
 * callers may give the sides in either order.
 */
#include "core/factions.h"

#include <algorithm>

namespace kelvoran {
namespace {

Relation DefaultRelation(Faction a, Faction b) {
  const auto involves = [=](Faction faction) { return a == faction || b == faction; };
  // The first match decides, so two eggs are Allied, while an egg and crystal are Neutral.
  if (a == b) return Relation::Allied;
  if (involves(kEggFaction)) return Relation::Neutral;
  // Only the player and the Empire mine crystal.
  if (involves(kCrystalFaction) && !involves(kPlayerFaction) && !involves(kEmpireFaction))
    return Relation::Neutral;
  return Relation::Hostile;
}

}  // namespace

Relation GetAlliance(const AllianceTable& alliance, Faction a, Faction b) {
  // Both (0, 14) and (14, 0) read [14][0]. A number outside the table makes at() throw.
  return alliance.at(std::max(a, b)).at(std::min(a, b));
}

AllianceTable DefaultAlliances() {
  // Starts as all Neutral, and the upper half stays so: [0][14] read directly would hide that the
  // pair is Hostile.
  AllianceTable alliance{};
  for (Faction larger = 0; larger < kFactions; ++larger) {
    for (Faction smaller = 0; smaller <= larger; ++smaller)
      alliance[larger][smaller] = DefaultRelation(larger, smaller);
  }
  return alliance;
}

std::string_view FactionName(Faction faction) {
  switch (faction) {
    case kPlayerFaction:
      return "Player";
    case kEggFaction:
      return "Eggs";
    case kPodFaction:
      return "Escape pods";
    case kSolargonFaction:
      return "Solargon";
    case kAsteroidFaction:
      return "Asteroids";
    case kEmpireFaction:
      return "Empire";
    case kRodiderozFaction:
      return "Rodideroz";
    case kCrystalFaction:
      return "Crystal";
    default:
      return "";
  }
}

}  // namespace kelvoran
