/*
 * Sets up the Empire's gun and grenade troops and decides what their removal leads to. An escape
 * by beam calls an army if the state has none, while a destroyed support robot is reported to the
 * army that is there and brings its bombardment closer.
 */
#include "creatures/army/troopers.h"

#include "actors/ai/army_calls.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/explosion.h"
#include "creatures/army/army_on_planet.h"

namespace kelvoran {

Trooper::Trooper(CreatureKind kind, double rank, double gunDamage) : ArmedRig(kind) {
  faction = kEmpireFaction;
  // Set before the slots, as the grenade is built from Power.
  tier = Power = rank;
  hp = maxHp = 40;
  effectsResist = iceResist = fireResist = 2;

  bigWeaponSpr = spr_SoldierGun;
  slot[kBigSlot] = Gun(gunDamage);
  slot[kRightSlot] = Grenade(40, Power);
  attackCombo = {kBigSlot, kBigSlot, kBigSlot, kRightSlot};
}

void Trooper::OnRemove() {
  ArmedRig::OnRemove();
  // The check keeps a second escape from calling another army.
  if (HasBeamedOut() && !TheState().ArmyOnPlanet) SetArmyOnPlanet();
}

obj_Soldier::obj_Soldier() : Trooper(CreatureKind::Soldier, 1, 10) {
  SetIdentity(BioKind::Soldier);
  SetBody(spr_Soldier, 50, spr_SoldierParts);
  SetShield(50);
  armor = 5;
  elecResist = 2;
  perception = 6;
}

void obj_Soldier::OnStep() {
  // One that is killed outright, and may yet rise as a ghost, has no time to call for the beam.
  if (hp > 0) EscapeIfHurt();
  Trooper::OnStep();
}

obj_PlanetSupportRobot::obj_PlanetSupportRobot() : Trooper(CreatureKind::PlanetSupportRobot, 2, 20) {
  SetIdentity(TechKind::SupportRobot);
  scanAchievement = Achievement::ScanSupportRobot;
  priority = 1;
  neutral = true;
  alive = false;
  haunterResist = true;
  SetBody(spr_SupportRobot, 50, spr_SupportRobotParts);
  walkArray = {0, 1, 2, 1};
  SetShield(40);
  armor = 10;
  bodyRotation = 320 / kSecond;
  perception = 4;
  perceptionDist = 350;
}

void obj_PlanetSupportRobot::OnStep() {
  Trooper::OnStep();
  // The base step can remove the robot, which must then neither flee nor serve.
  if (IsRemoved()) return;
  EscapeIfHurt();
  ServeIfTurned();
}

void obj_PlanetSupportRobot::OnRemove() {
  Trooper::OnRemove();
  // A robot that beamed out or still has health was not destroyed, so it neither explodes nor
  // counts as a loss.
  if (HasBeamedOut() || hp > 0) return;
  // The hull goes, and then the grenades.
  Explosion(Position(), HalfWidth());
  Explosion(Position(), HalfWidth());
  if (!TheState().ArmyOnPlanet) return;
  for (auto& army : TheWorld().All<obj_ArmyOnPlanet>()) army.CountDeadSoldier();
}

}  // namespace kelvoran
