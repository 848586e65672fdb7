/*
 * Lays out passing formations as berths only; no ship is made here. Each spawner starts an
 * obj_ShipFormation at radius 0 and adds arcs from the centre outwards. The radius is the state
 * they share: an arc moves it on by its own depth, so the order of calls is the order of the arcs,
 * and the final value is the reach of the whole.
 */
#include "space/formations/squadrons.h"

#include <array>
#include <span>

#include "core/game.h"
#include "space/formations/ship_formation.h"

namespace kelvoran {
namespace {

// One ship of the kind for every `divisor` levels, in an arc that is 1.4 times `size` deep.
struct Row {
  double divisor;
  ShipKind kind;
  double size;
};

constexpr auto kEmpireRows = std::to_array<Row>({
    {4, ShipKind::Trek, 200},
    {3, ShipKind::Titan, 100},
    {2.5, ShipKind::Ghost, 75},
    {2, ShipKind::Trident, 75},
    {1.5, ShipKind::Blade, 50},
    {0.5, ShipKind::Shark, 50},
    {0.5, ShipKind::Zero, 50},
});
constexpr auto kRodiderozRows = std::to_array<Row>({
    {3, ShipKind::Harvester, 100},
    {2, ShipKind::Herald, 75},
});

constexpr int kLevelsPerFlagship = 4;
constexpr double kFlagshipSize = 225;
constexpr double kClearance = 0.7;
// To either side of the heading.
constexpr double kRowSpread = 70;
constexpr double kFlagshipSpread = 90;

obj_ShipFormation& StartFormation(Vec2 at, std::optional<double> direction, Faction faction) {
  auto& formation = TheWorld().Create<obj_ShipFormation>(at);
  formation.Head(direction ? *direction : TheRandom().Real(360));
  formation.faction = faction;
  // The class starts at 400. Arcs are measured from this value, so it must be 0 before the first
  // is added.
  formation.radius = 0;
  return formation;
}

void AddArc(obj_ShipFormation& formation, int count, ShipKind kind, double size, double spread) {
  if (count == 0) return;
  formation.radius += kClearance * size;
  for (int i = 0; i < count; ++i) {
    // Spaced evenly from -spread to spread: three ships at 70 stand at -70, 0 and 70. A lone ship
    // goes dead ahead, which also avoids a division by zero.
    const double bearing = count > 1 ? -spread + 2 * spread / (count - 1) * i : 0;
    formation.berths.push_back({.shipType = kind, .shipDist = formation.radius, .shipDir = bearing});
  }
  formation.radius += kClearance * size;
}

// A lone one flies at the very centre.
void AddFlagships(obj_ShipFormation& formation, int level, ShipKind kind) {
  // Whole division: levels 1 to 3 have none, level 4 has one of size 0, which leaves the radius at
  // 0, and level 8 has two, 157.5 out on either side.
  const int count = level / kLevelsPerFlagship;
  AddArc(formation, count, kind, count > 1 ? kFlagshipSize : 0, kFlagshipSpread);
}

void AddShipToFormation(obj_ShipFormation& formation, int level, std::span<const Row> rows) {
  // Level 1 gives no Trek (0.25), one Blade (0.67) and two each of Shark and Zero.
  for (const Row& row : rows)
    AddArc(formation, RoundToInt(level / row.divisor), row.kind, row.size, kRowSpread);
}

}  // namespace

obj_ShipFormation& SpawnShipFormation(int level, Vec2 at, std::optional<double> direction, Faction faction) {
  obj_ShipFormation& formation = StartFormation(at, direction, faction);
  AddFlagships(formation, level, ShipKind::Falcon);
  AddShipToFormation(formation, level, kEmpireRows);
  return formation;
}

obj_ShipFormation& SpawnRodiderozFormation(int level, Vec2 at, std::optional<double> direction,
                                           Faction faction) {
  obj_ShipFormation& formation = StartFormation(at, direction, faction);
  AddFlagships(formation, level, ShipKind::Hulk);
  AddShipToFormation(formation, level, kRodiderozRows);
  return formation;
}

obj_ShipFormation& SpawnPirateShipFormation(int level, Vec2 at, std::optional<double> direction,
                                            Faction faction) {
  obj_ShipFormation& formation = StartFormation(at, direction, faction);
  do {
    // A further pass starts at the radius that the last one reached, so its arcs lie outside the
    // earlier ones.
    AddShipToFormation(formation, level, kEmpireRows);
  } while (TheRandom().Whole(level) != level);
  return formation;
}

}  // namespace kelvoran
