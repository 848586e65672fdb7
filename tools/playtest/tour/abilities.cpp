#include <string>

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

enum Case { kHeal, kNix, kBerserk, kChrono, kEther, kCharge, kConfuse, kBomb, kVortex, kWarp };

const std::vector<Learned> kHotbar = {{Heal, 2},   {Nix, 2},     {Berserk, 2}, {Chrono, 2}, {Ether, 2},
                                      {Charge, 2}, {Confuse, 2}, {Bomb, 2},    {Vortex, 2}, {Warp, 2}};

// Stands still, so that the pictures can be planned.
obj_AliveParent& Enemy(Level level, Vec2 at) {
  obj_AliveParent& enemy = level == Level::Space
                               ? static_cast<obj_AliveParent&>(CreateShip(at, ShipKind::Blade))
                               : CreateCreature(CreatureKind::Boxaur, at);
  enemy.spd = 0;
  enemy.hp = enemy.maxHp = 5000;
  return enemy;
}

// The character is small beside the ship: its own effects are shown from closer by.
void Frame(Level level, bool close) { SetZoom(close && level == Level::Planet ? 0.5 : 0); }

void TourLevel(Tour& tour, Level level) {
  using enum EquipmentSlot;
  const std::string where = level == Level::Space ? "space-" : "planet-";
  const std::vector<Kit> kit = level == Level::Space
                                   ? std::vector<Kit>{{ShipLeftWeapon, "Beam"}, {ShipRightWeapon, "Seeker"}}
                                   : std::vector<Kit>{{LeftWeapon, "Gun"}, {RightWeapon, "Axe"}};
  HotbarArena arena(level, kHotbar, kit, Tour::Rendered());
  obj_Player& player = arena.player;
  player.SetShield(10000);
  const Vec2 home = player.Position();

  Frame(level, true);
  // Its effect is in the bar of life.
  player.hp = player.maxHp / 3;
  arena.Step();
  tour.Shoot(arena, where + "hurt");
  arena.Fire(kHeal);
  arena.Step();
  tour.Shoot(arena, where + "heal");

  Frame(level, false);
  for (const Vec2 offset : {Vec2{250, 60}, Vec2{-220, -80}, Vec2{-150, 150}}) Enemy(level, home + offset);
  arena.Fire(kNix);
  arena.Step(6);
  tour.Shoot(arena, where + "nix");
  arena.Step(4 * kSecond);

  obj_AliveParent& near = Enemy(level, home + Vec2{320, -40});
  Frame(level, true);
  arena.Fire(kBerserk);
  arena.Step(8);
  tour.Shoot(arena, where + "berserk");
  arena.Step(kSecond);
  tour.Shoot(arena, where + "berserk-fighting");
  arena.Step(9 * kSecond);
  Frame(level, false);

  arena.FireAt(near.Position() - home, kConfuse);
  arena.Step(12);
  tour.Shoot(arena, where + "confuse");
  arena.Step(5 * kSecond);

  obj_AliveParent& target = Enemy(level, home + Vec2{-450, 120});
  arena.Fire(kBomb);
  arena.Step(2);
  tour.Shoot(arena, where + "bomb-aim");
  Point(arena, target.Position());
  arena.Step(12);
  tour.Shoot(arena, where + "bomb-flight");
  // Slowed time holds the blast, which would be over in a second.
  arena.Step(58);
  arena.Fire(kChrono);
  arena.Step(3);
  tour.Shoot(arena, where + "bomb-burst");
  arena.Step(kSecond + 12);
  tour.Shoot(arena, where + "chrono-held-blast");
  arena.Step(3 * kSecond);

  Enemy(level, home + Vec2{-250, -250});
  arena.FireAt(Vec2{-350, -120}, kVortex);
  arena.Step(2 * kSecond);
  tour.Shoot(arena, where + "vortex");
  arena.Step(9 * kSecond);

  Frame(level, true);
  arena.FireAt(Vec2{0, -300}, kCharge);
  arena.Step(3);
  tour.Shoot(arena, where + "charge");
  arena.Step(kSecond);

  arena.FireAt(Vec2{300, 150}, kWarp);
  arena.Step();
  tour.Shoot(arena, where + "warp");
  Point(arena, player.Position() + Vec2{-400, 0});
  arena.Step(3);
  tour.Shoot(arena, where + "warp-again");

  arena.Fire(kEther);
  arena.Step(kSecond);
  tour.Shoot(arena, where + "ether");
}

}  // namespace

void TourAbilities(Tour& tour) {
  TourLevel(tour, Level::Space);
  TourLevel(tour, Level::Planet);
}

}  // namespace playtest
