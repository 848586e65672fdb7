/*
 * Photographs the hotbar's abilities at work, once in space and once on a planet. TourLevel builds
 * an arena with the hotbar and a kit for the level, then hands the same Walk to one stage after
 * another. A stage sets up its enemies, fires by hotbar place, steps to the moment worth showing
 * and shoots, mostly stepping on afterwards so that the effect can pass. The stages share the
 * player, the enemies left behind and the starting position, so their order and step counts shape
 * the later pictures.
 */
#include <string>
#include <string_view>

#include "core/toolkit/camera.h"
#include "creatures/base/planet_enemy.h"
#include "creatures/make_creature.h"
#include "playtest/tour/areas.h"
#include "space/ships/enemy_ship.h"
#include "space/ships/ship_kinds.h"
#include "support/hotbar_arena.h"

namespace playtest {
namespace {

using namespace kelvoran;
using enum AbilityId;

// These are places in kHotbar, so both lists must keep the same order: kBomb is 7, and Bomb is the
// eighth entry there.
enum Case { kHeal, kNix, kBerserk, kChrono, kEther, kCharge, kConfuse, kBomb, kVortex, kWarp };

const std::vector<Learned> kHotbar = {{Heal, 2},   {Nix, 2},     {Berserk, 2}, {Chrono, 2}, {Ether, 2},
                                      {Charge, 2}, {Confuse, 2}, {Bomb, 2},    {Vortex, 2}, {Warp, 2}};

// Stands still, so that the pictures can be planned.
obj_AliveParent& Enemy(Level level, Vec2 at) {
  obj_AliveParent& enemy = level == Level::Space
                               ? static_cast<obj_AliveParent&>(CreateShip(at, ShipKind::Blade))
                               : CreateCreature(CreatureKind::Boxaur, at);
  // Both makers' results are handled through the common base, so the same settings serve a ship
  // and a creature.
  enemy.spd = 0;
  enemy.hp = enemy.maxHp = 5000;
  return enemy;
}

// The character is small beside the ship: its own effects are shown from closer by.
void Frame(Level level, bool close) { SetZoom(close && level == Level::Planet ? 0.5 : 0); }

// One level's walk along the hotbar. Each stage leaves its enemies behind, still, for the stages after it.
struct Walk {
  Tour& tour;
  Level level;
  HotbarArena& arena;
  Vec2 home;

  void Shoot(std::string_view name) const {
    tour.Shoot(arena, (level == Level::Space ? "space-" : "planet-") + std::string(name));
  }
};

// Its effect is in the bar of life.
void TourHeal(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  Frame(walk.level, true);
  // Life is cut to a third so that the healing has something to show against the "hurt" picture.
  arena.player.hp = arena.player.maxHp / 3;
  arena.Step();
  walk.Shoot("hurt");
  arena.Fire(kHeal);
  arena.Step();
  walk.Shoot("heal");
}

void TourNix(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  Frame(walk.level, false);
  for (const Vec2 offset : {Vec2{250, 60}, Vec2{-220, -80}, Vec2{-150, 150}})
    Enemy(walk.level, walk.home + offset);
  arena.Fire(kNix);
  arena.Step(6);
  walk.Shoot("nix");
  arena.Step(4 * kSecond);
}

void TourBerserkAndConfuse(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  obj_AliveParent& near = Enemy(walk.level, walk.home + Vec2{320, -40});
  Frame(walk.level, true);
  arena.Fire(kBerserk);
  arena.Step(8);
  walk.Shoot("berserk");
  arena.Step(kSecond);
  walk.Shoot("berserk-fighting");
  arena.Step(9 * kSecond);
  Frame(walk.level, false);

  // FireAt takes an offset from the player, so home is subtracted. This holds while the player
  // still stands at home, as does the reference to an enemy that must have outlived the fighting
  // above.
  arena.FireAt(near.Position() - walk.home, kConfuse);
  arena.Step(12);
  walk.Shoot("confuse");
  arena.Step(5 * kSecond);
}

void TourBombUnderChrono(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  obj_AliveParent& target = Enemy(walk.level, walk.home + Vec2{-450, 120});
  arena.Fire(kBomb);
  arena.Step(2);
  walk.Shoot("bomb-aim");
  // The ability was fired without a target to show its aiming. Point then gives one, as a position
  // in the world and not as an offset.
  Point(arena, target.Position());
  arena.Step(12);
  walk.Shoot("bomb-flight");
  // Slowed time holds the blast, which would be over in a second.
  arena.Step(58);
  // Chrono comes 70 steps after the bomb got its target, and the burst is shot 3 steps later. A
  // change to either wait above moves the slowdown off the blast.
  arena.Fire(kChrono);
  arena.Step(3);
  walk.Shoot("bomb-burst");
  arena.Step(kSecond + 12);
  walk.Shoot("chrono-held-blast");
  arena.Step(3 * kSecond);
}

void TourVortex(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  Enemy(walk.level, walk.home + Vec2{-250, -250});
  // The vortex opens about 164 from the enemy just placed: 100 across and 130 down.
  arena.FireAt(Vec2{-350, -120}, kVortex);
  arena.Step(2 * kSecond);
  walk.Shoot("vortex");
  arena.Step(9 * kSecond);
}

void TourChargeAndWarp(const Walk& walk) {
  HotbarArena& arena = walk.arena;
  Frame(walk.level, true);
  arena.FireAt(Vec2{0, -300}, kCharge);
  arena.Step(3);
  walk.Shoot("charge");
  arena.Step(kSecond);

  arena.FireAt(Vec2{300, 150}, kWarp);
  arena.Step();
  walk.Shoot("warp");
  // Measured from where the player is now, since the first warp has taken it away from home.
  Point(arena, arena.player.Position() + Vec2{-400, 0});
  arena.Step(3);
  walk.Shoot("warp-again");
}

void TourEther(const Walk& walk) {
  walk.arena.Fire(kEther);
  walk.arena.Step(kSecond);
  walk.Shoot("ether");
}

void TourLevel(Tour& tour, Level level) {
  using enum EquipmentSlot;
  const std::vector<Kit> kit = level == Level::Space
                                   ? std::vector<Kit>{{ShipLeftWeapon, "Beam"}, {ShipRightWeapon, "Seeker"}}
                                   : std::vector<Kit>{{LeftWeapon, "Gun"}, {RightWeapon, "Axe"}};
  HotbarArena arena(level, kHotbar, kit, Tour::Rendered());
  arena.player.SetShield(10000);
  // Home is read once, before any stage moves the player. Walk only refers to the tour and the
  // arena, so it must not outlive this call.
  const Walk walk{.tour = tour, .level = level, .arena = arena, .home = arena.player.Position()};
  TourHeal(walk);
  TourNix(walk);
  TourBerserkAndConfuse(walk);
  TourBombUnderChrono(walk);
  TourVortex(walk);
  TourChargeAndWarp(walk);
  TourEther(walk);
}

}  // namespace

// Each level gets an arena of its own, and Walk::Shoot puts the level before the picture's name,
// so the two rounds do not share names.
void TourAbilities(Tour& tour) {
  TourLevel(tour, Level::Space);
  TourLevel(tour, Level::Planet);
}

}  // namespace playtest
