/*
 * Stages fights, a hack and the gathering of loot, and photographs each. The duels on foot and in
 * space share Duel, which makes both sides last and waits for a shot from the right-hand weapon.
 * The loot scene lays out drops, shoots them lying, sends the player over them and shoots again.
 * Each scene builds its own Arena in its own scope, so one is gone before the next is made and
 * nothing carries over between them.
 */
#include <string>

#include "actors/pickups/chests.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/pickups/drops.h"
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
  // Waits for a fresh shot from the right slot, whose timer starts near fireRate and runs down.
  // With a fireRate of 40, more than 37 must be left. The kit must therefore fill the right slot.
  arena.StepUntil(
      [&] { return arena.player.timer[kRightSlot].Left() > arena.player.slot[kRightSlot].fireRate - 3; });
  arena.Step();
  tour.Shoot(arena, name);
}

void TourHack(Tour& tour) {
  Arena arena(Level::Planet, {}, Tour::Rendered());
  auto& pod = TheWorld().Create<obj_PlanetEscapePod>(arena.player.Position() + Vec2{200, 0});
  pod.scanned[kPlayerFaction] = true;
  // The click is made in display coordinates, so the pod's place in the world is converted first.
  arena.RightClick(arena.OnDisplay(pod.Position()));
  arena.Step(9 * kSecond);
  tour.Shoot(arena, "hack");
}

// Walks over every pickup in reach, one after the other.
void GatherAll(Arena& arena) {
  // The nearest drop is sought anew each time, since the last one may be gone. The limit of 80
  // tries, 240 steps in all, ends the walk even if some drop cannot be picked up.
  for (int tries = 0; tries < 80; ++tries) {
    const auto* drop = TheWorld().Nearest<obj_DropParent>(arena.player.Position());
    if (drop == nullptr || drop->DistanceTo(arena.player) > 700) return;
    arena.player.MoveTo(drop->Position());
    arena.Step(3);
  }
}

// Loot of every kind round the player, on the ground and then in the counters; a chest opened in space.
void TourLoot(Tour& tour) {
  {
    Arena arena(Level::Planet, {}, Tour::Rendered());
    obj_Player& player = arena.player;
    const Vec2 heap = player.Position() + Vec2{330, 0};
    auto& chest = TheWorld().Create<obj_Chest>(heap + Vec2{60, -150});
    chest.closed = false;
    auto& deposit = TheWorld().Create<obj_CrystalConcentration>(player.Position() + Vec2{40, 300});
    deposit.amount = 1000;
    deposit.hp = deposit.maxHp = 300;
    deposit.SetScale(deposit.amount / 1250);
    for (int i = 0; i < 4; ++i) {
      // The four rounds drop crystal of 5, 7, 9 and 11, and tech of 1, 2, 1 and 2.
      Drop(DropKind::Crystal, 5 + 2 * i, heap);
      Drop(DropKind::Tech, 1 + i % 2, heap);
    }
    DropAddon(heap, 3);
    DropAddon(heap, 1);
    auto& carcass = CreateCreature(CreatureKind::Crabma, player.Position() + Vec2{250, 220});
    // The creature is made only for its parts. They are dropped while it still exists, and it is
    // removed before the next step, so it never gets to act.
    DropParts(carcass);
    carcass.Remove();
    arena.Step(kSecond);
    tour.Shoot(arena, "loot-lying");

    GatherAll(arena);
    arena.Step(kSecond / 2);
    tour.Shoot(arena, "loot-gathered");
  }
  {
    Arena arena(Level::Space, {{Hull, "Shark"}}, Tour::Rendered());
    auto& chest = TheWorld().Create<obj_SpaceChest>(arena.player.Position() + Vec2{250, 0});
    arena.Step(kSecond / 2);
    tour.Shoot(arena, "space-chest");
    // The player is put right on the chest to open it, after the picture of it closed.
    arena.player.MoveTo(chest.Position());
    arena.Step(kSecond / 2);
    tour.Shoot(arena, "space-chest-open");
  }
}

}  // namespace

void TourCombat(Tour& tour) {
  {
    Arena arena(Level::Planet, {{LeftWeapon, "Gun"}, {RightWeapon, "Shotgun"}, {rUrivoWeapon, "Harpoon"}},
                Tour::Rendered());
    auto& creature = CreateCreature(CreatureKind::Boxaur, arena.player.Position() + Vec2{260, 60});
    // Without speed the enemy stays where the picture was planned, while Duel fires at it.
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
  TourLoot(tour);
}

}  // namespace playtest
