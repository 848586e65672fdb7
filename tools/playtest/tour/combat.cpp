#include <string>

#include "creatures/base/planet_enemy.h"
#include "creatures/make_creature.h"
#include "planet/sites/escape_pod.h"
#include "playtest/tour/areas.h"
#include "space/ships/enemy_ship.h"
#include "support/arena.h"

namespace playtest {
namespace {

using namespace kelvoran;
using enum EquipmentSlot;

// Both sides last, and the enemy's numbers show.
void Duel(Tour& tour, Arena& arena, obj_AliveParent& enemy, const std::string& name) {
  arena.player.SetShield(1000);
  enemy.hp = enemy.maxHp = 10000;
  enemy.scanned[kPlayerFaction] = enemy.showScan = true;
  arena.FireAt(&enemy, 4 * kSecond);
  arena.StepUntil(
      [&] { return arena.player.timer[kRightSlot].Left() > arena.player.slot[kRightSlot].fireRate - 3; });
  arena.Step();
  tour.Shoot(arena, name);
}

void TourHack(Tour& tour) {
  Arena arena(Level::Planet, {}, Tour::Rendered());
  auto& pod = TheWorld().Create<obj_PlanetEscapePod>(arena.player.Position() + Vec2{200, 0});
  pod.scanned[kPlayerFaction] = true;
  arena.RightClick(arena.OnDisplay(pod.Position()));
  arena.Step(9 * kSecond);
  tour.Shoot(arena, "hack");
}

}  // namespace

void TourCombat(Tour& tour) {
  {
    Arena arena(Level::Planet, {{LeftWeapon, "Gun"}, {RightWeapon, "Shotgun"}, {rUrivoWeapon, "Harpoon"}},
                Tour::Rendered());
    auto& creature = CreateCreature(CreatureKind::Boxaur, arena.player.Position() + Vec2{260, 60});
    creature.spd = 0;
    Duel(tour, arena, creature, "on-foot");
  }
  {
    Arena arena(Level::Space,
                {{ShipLeftWeapon, "Beam"}, {ShipRightWeapon, "Bomber"}, {rUrivoWeapon, "Harpoon"}},
                Tour::Rendered());
    auto& raider = CreateShip(arena.player.Position() + Vec2{400, -100}, ShipKind::Blade);
    raider.spd = 0;
    Duel(tour, arena, raider, "in-space");
  }
  TourHack(tour);
}

}  // namespace playtest
