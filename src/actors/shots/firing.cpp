/*
 * Turns an attack slot into flying shots. CreateProyectile first asks LitBeamOf whether the slot's
 * last shot is a beam still in play and widens it if so; otherwise FireVolley launches one shot or
 * a fan of pellets. Launch builds each shot in a fixed order, Load for the numbers, Dress for the
 * looks and Aim for the course, and notes it in the slot's proyectile, where LitBeamOf finds it at
 * the next firing. Grenades take a separate, shorter path.
 */
#include "actors/shots/firing.h"

#include <array>

#include "actors/ai/targeting.h"
#include "actors/player/player.h"
#include "actors/shots/casings.h"
#include "actors/shots/eraser_beam.h"
#include "actors/shots/flash.h"
#include "actors/shots/throwables.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

constexpr int kPellets = 5;
// Five shares of 0.3 come to one and a half times the single shot, if all the pellets hit.
constexpr double kPelletShare = 0.3;
constexpr double kPelletScale = 0.5;
constexpr double kPelletFan = 30;

constexpr double kPlayerShotSpeed = 1400 / kSecond;
constexpr double kShotSpeed = 1000 / kSecond;
constexpr double kSeekerPace = 0.7;
constexpr double kSeekerTurn = 5;
// A shot flies this much further than its weapon aims.
constexpr double kOvershoot = 1.5;
constexpr double kLevelsPerFrame = 20;
constexpr double kGhostAlpha = 0.25;
constexpr int kShotPriority = 50;

constexpr double kBreechOffset = 15;
constexpr double kCasingHop = 50;

using Amount = double AttackSlot::*;

// A pellet carries its share of the first, and the whole of the second. All are rounded.
constexpr auto kSharedByPellets = std::to_array<Amount>(
    {&AttackSlot::dmg, &AttackSlot::trueDmg, &AttackSlot::iceDmg, &AttackSlot::fireDmg, &AttackSlot::elecDmg,
     &AttackSlot::armorPen, &AttackSlot::push, &AttackSlot::stun, &AttackSlot::critical, &AttackSlot::lethal,
     &AttackSlot::aoe, &AttackSlot::lifeSteal, &AttackSlot::aoeRange});
constexpr auto kCarriedWhole = std::to_array<Amount>(
    {&AttackSlot::bouncer, &AttackSlot::viral, &AttackSlot::slower, &AttackSlot::blinder,
     &AttackSlot::weakener, &AttackSlot::scent, &AttackSlot::assasin, &AttackSlot::ninja,
     &AttackSlot::haunter, &AttackSlot::alchemical, &AttackSlot::reaper});

constexpr auto kCarriedByGrenades =
    std::to_array<Amount>({&AttackSlot::dmg, &AttackSlot::iceDmg, &AttackSlot::fireDmg, &AttackSlot::elecDmg,
                           &AttackSlot::stun, &AttackSlot::push, &AttackSlot::armorPen});

Sound ReportOf(const AttackSlot& weapon) {
  // The first match wins, so a scattering weapon with an area effect sounds like an area shot.
  if (weapon.aoe > 0) return snd_ShotArea;
  if (weapon.seeker > 0) return snd_ShotHoming;
  return weapon.dispersion > 0 ? snd_ShotScatter : snd_Shot;
}

void Load(obj_Proyectile& shot, const obj_AliveParent& shooter, const AttackSlot& weapon) {
  const double share = weapon.dispersion > 0 ? kPelletShare : 1;
  shot.slot = weapon;
  shot.slot.range = weapon.range * kOvershoot;
  // Derived ahead of the loop, because aoeRange is in kSharedByPellets and gets the share too: a
  // range of 300 gives 100 for a single shot and 30 for a pellet, while slot.range becomes 450 for
  // both.
  shot.slot.aoeRange = weapon.range / 3;
  for (const Amount amount : kSharedByPellets) shot.slot.*amount = Round(shot.slot.*amount * share);
  for (const Amount amount : kCarriedWhole) shot.slot.*amount = Round(shot.slot.*amount);
  shot.assasinDmg = Round(shooter.assasinDmg * share);
}

void Dress(obj_Proyectile& shot, const AttackSlot& weapon) {
  const bool isPellet = weapon.dispersion > 0;
  const bool isSpecial = static_cast<bool>(weapon.proyectileSprite);
  shot.sprite = isPellet ? spr_ProyectileBall : spr_Proyectile;
  if (isSpecial) {
    shot.sprite = weapon.proyectileSprite;
    shot.SetScale(1);
  }
  // Comes after the special sprite's scale, so that a pellet is half size with either sprite.
  if (isPellet) shot.SetScale(kPelletScale);
  shot.frame = weapon.lvl / kLevelsPerFrame;

  // Ignite later picks a beam's core by this tint, so a beam launched here gets dark green or
  // purple.
  shot.tint = isSpecial || shot.haunted || shot.faction == kPlayerFaction ? kGreen : kRed;
  shot.color = shot.haunted ? kGreen : weapon.proyectileColor;
  if (shot.haunted) shot.alpha = kGhostAlpha;
}

void Aim(obj_Proyectile& shot, const obj_AliveParent& shooter) {
  const bool alongFacing = shooter.proyectileFixDirection && !shot.IsBeam();
  shot.direction = (alongFacing ? shooter.angle : shooter.DirectionTo(shot)) + shot.dirMod;
  shot.angle = shot.direction;
  shot.speed = TheStage().MainPlayer == &shooter ? kPlayerShotSpeed : kShotSpeed;
  shot.objective = shooter.objective;
  if (shot.slot.seeker <= 0) return;

  // A seeker gives up speed for steering: the player's 1400 a second becomes 980. Without a focus
  // from the shooter, it goes for NearestEnemy instead of the shooter's objective.
  shot.speed *= kSeekerPace;
  shot.slot.proyectileRotation = kSeekerTurn;
  shot.trueSeeker = shooter.focus;
  if (!shot.trueSeeker) shot.objective = NearestEnemy(shot.AsSearcher());
}

template <class Shot>
Shot& Launch(obj_AliveParent& shooter, Vec2 muzzle, int z, double dirMod) {
  AttackSlot& weapon = shooter.slot.at(z);
  auto& shot = TheWorld().Create<Shot>(muzzle);
  shot.owner = shot.attacker = &shooter;
  shot.z = z;
  shot.faction = shooter.faction;
  shot.haunted = shooter.haunted;
  shot.dirMod = dirMod;
  // These three read what is set above them and by each other: Dress looks at haunted and faction,
  // and Aim at dirMod and at the slot.seeker that Load has copied.
  Load(shot, shooter, weapon);
  Dress(shot, weapon);
  Aim(shot, shooter);
  weapon.proyectile = &shot;
  return shot;
}

void FireVolley(obj_AliveParent& shooter, Vec2 muzzle, int z) {
  const AttackSlot& weapon = shooter.slot.at(z);
  if (weapon.proyectileCasings) TheWorld().Create<obj_Flash>(muzzle);
  // A beam has the looping hum from Ignite in place of a report.
  if (weapon.eraser <= 0) PlayEffect(ReportOf(weapon), kShotPriority, muzzle);

  const int count = weapon.dispersion > 0 ? kPellets : 1;
  for (int n = 0; n < count; ++n) {
    // Five pellets leave six degrees apart, at 15, 9, 3, -3 and -9; a single shot gets no turn.
    const double dirMod = count > 1 ? kPelletFan / 2 - n * kPelletFan / count : 0;
    if (weapon.eraser > 0) {
      Launch<EraserBeam>(shooter, muzzle, z, dirMod).Ignite();
    } else {
      Launch<obj_Proyectile>(shooter, muzzle, z, dirMod);
    }
  }
}

void EjectCasing(const obj_AliveParent& shooter, Vec2 muzzle, int z) {
  const double facing = shooter.angle;
  const Vec2 breech = muzzle - Polar(kBreechOffset, facing);
  if (InRoom(rm_Space)) {
    auto& casing = TheWorld().Create<obj_SpaceCasing>(breech);
    casing.angle = facing;
    casing.direction = z == kRightSlot ? facing - 90 : z == kLeftSlot ? facing + 90 : -facing;
  } else {
    auto& casing = TheWorld().Create<obj_PlanetCasing>(breech);
    casing.angle = facing;
    casing.direction = facing + 2 * shooter.angleMod;
    // Both start equal, at 50 to 100, as the casing's OnStep counts distLeft down against dist.
    // Left at zero, the casing would land on its first step.
    casing.dist = casing.distLeft = kCasingHop + TheRandom().Real(kCasingHop);
  }
}

EraserBeam* LitBeamOf(const AttackSlot& weapon) {
  // InPlay passes over a beam that has gone out, so that the next firing lights a new one.
  auto* shot = weapon.proyectile.InPlay();
  return weapon.eraser > 0 && shot != nullptr ? shot->As<EraserBeam>() : nullptr;
}

}  // namespace

void CreateProyectile(obj_AliveParent& shooter, Vec2 muzzle, int z) {
  const AttackSlot& weapon = shooter.slot.at(z);
  if (auto* beam = LitBeamOf(weapon)) {
    beam->Widen();
  } else {
    FireVolley(shooter, muzzle, z);
  }
  // Holds for both branches: widening a lit beam makes no new flash but still throws a casing.
  if (weapon.proyectileCasings) EjectCasing(shooter, muzzle, z);
}

void CreateGranade(obj_AliveParent& thrower, Vec2 from, int z) {
  const AttackSlot& weapon = thrower.slot.at(z);
  auto& grenade = TheWorld().Create<obj_Granade>(from, thrower);
  grenade.z = z;
  for (const Amount amount : kCarriedByGrenades) grenade.slot.*amount = weapon.*amount;

  auto* target = thrower.objective.InPlay();
  grenade.objective = target;
  grenade.speed = weapon.proyectileSpeed;
  grenade.ThrowAt(target != nullptr ? target->Position() : from + Polar(weapon.range, thrower.angle));
}

}  // namespace kelvoran
