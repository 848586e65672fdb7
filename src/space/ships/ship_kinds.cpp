// How a row of the table becomes a ship.

#include "space/ships/ship_kinds.h"

#include "actors/player/player.h"
#include "core/game.h"
#include "space/level/surroundings.h"
#include "space/ships/ship_table.h"
#include "space/ships/special_ships.h"

namespace kelvoran {
namespace {

constexpr double kAmbushDistance = 400;

// Each bound is inclusive and matches the tiers in the table: a power of 2 picks a tier 2 ship,
// 2.5 gives Titan or Trek, and anything above 3 gives Falcon. Zero or less falls into the first
// group.
ShipKind KindOfPower(double power) {
  using enum ShipKind;
  if (power <= 1) return TheRandom().Pick({Shark, Zero});
  if (power <= 2) return TheRandom().Pick({Blade, Ghost, Trident});
  if (power <= 3) return TheRandom().Pick({Titan, Trek});
  return Falcon;
}

}  // namespace

void Arm(AttackSlot& weapon, const ShipGun& gun, double tier) {
  weapon.type = AttackType::None;
  weapon.attackOk = true;
  // The slot's level scales with the ship: a grade of 0.5 on a tier 2 hull gives 1.
  weapon.lvl = gun.grade * tier;
  weapon.shootAngle = gun.shootAngle;
  weapon.attackAngle = gun.attackAngle;
  weapon.fireRate = gun.fireRate;
  weapon.range = gun.range;
  weapon.dmg = gun.dmg;
  weapon.iceDmg = weapon.fireDmg = weapon.elecDmg = gun.elemental;
  weapon.stun = gun.stun;
  weapon.dispersion = gun.dispersion;
  weapon.eraser = gun.eraser;
  weapon.aoe = gun.aoe;
  weapon.seeker = gun.seeker;
}

obj_EnemyShipParent::obj_EnemyShipParent(ShipKind kind) : obj_EnemyShipParent() {
  const ShipClass& row = ClassOf(kind);
  SetSprite(row.hull, row.width);
  partsSpr = row.partsSpr;
  scanAchievement = row.scanAchievement;
  SetResearchKind(row.researchIndex);

  Power = tier = row.tier;
  hp = maxHp = row.maxHp;
  armor = row.armor;
  effectsResist = fireResist = elecResist = iceResist = row.resists;
  // SetCollisionDamage has to run between the two SetShield calls: a kind that rams with its
  // shield has it by then, the Blade does not yet, and both end up with the row's shield.
  if (row.ramsWithShield) SetShield(row.shield);
  SetCollisionDamage();
  SetShield(row.shield);

  spd = row.speed / kSecond;
  rotation = row.rotation;
  perception = row.perception;
  viewAngle = row.viewAngle;
  trayecIndex = row.trayecIndex;
  teleport = row.teleport;
  tractor = row.tractor;
  for (int z = 0; z < kWeaponSlots; ++z) {
    // A slot without an interval is left as the bare constructor made it, which keeps Zero's first
    // slot free for its blast.
    if (row.guns[z].fireRate > 0) Arm(slot[z], row.guns[z], tier);
  }

  if (row.stealthLvl > 0) SetStealth(row.stealthLvl);
  if (row.rodideroz) BecomeGhost(kRodiderozFaction, true);
}

std::unique_ptr<obj_EnemyShipParent> MakeShip(ShipKind kind) {
  // These two kinds need their own classes; built as the parent they would have the row's stats
  // but no blast and no head.
  if (kind == ShipKind::Zero) return std::make_unique<obj_ZeroShip>();
  if (kind == ShipKind::Unfading) return std::make_unique<obj_UnfadingShip>();
  return std::make_unique<obj_EnemyShipParent>(kind);
}

obj_EnemyShipParent& CreateShip(Vec2 at, ShipKind kind) {
  obj_EnemyShipParent& ship = TheWorld().Adopt(MakeShip(kind), at);
  ship.OnCreate();
  return ship;
}

obj_EnemyShipParent& WarpShip(Vec2 at, double direction, ShipKind kind) {
  obj_EnemyShipParent& ship = CreateShip(at, kind);
  ship.StartWarpJump(direction);
  return ship;
}

obj_EnemyShipParent& RandomShip(Vec2 at, double power) { return CreateShip(at, KindOfPower(power)); }

obj_EnemyShipParent& WarpRandomShip(double power) {
  const double distance = TheRandom().Real(kAmbushDistance, 2 * kAmbushDistance);
  const double bearing = TheRandom().Real(360);
  obj_EnemyShipParent& ship = RandomShip(ShipPosition() + Polar(distance, bearing), power);
  ship.objective = TheStage().MainPlayer;
  // The ship stands on this bearing from the player, so the opposite heading points it back at the
  // player: bearing 90 gives 270.
  ship.StartWarpJump(bearing + 180);
  return ship;
}

}  // namespace kelvoran
