/*
 * Builds the Empire's two walkers on a shared base that sets body, resistances and two mirrored
 * swipes. The derived constructors add rank, health, shield and the combo, whose numbers are
 * indices into the slots. The giant's removal also ends the Empire in the game state.
 */
#include "creatures/army/mec_soldiers.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/explosion.h"
#include "creatures/army/army_on_planet.h"
#include "creatures/base/move.h"
#include "creatures/rig/armed_rig.h"

namespace kelvoran {

MecWalker::MecWalker(CreatureKind kind, double width, const Harm& swipe) : obj_PlanetEnemy(kind) {
  SetIdentity(TechKind::MecSoldier);
  faction = kEmpireFaction;
  SetBody(spr_EliteSoldier, width, spr_EliteSoldierParts);
  hunger = -1;
  spd = 150 / kSecond;
  bodyRotation = 160 / kSecond;
  perception = 5;
  armor = 40;
  elecWeakness = 2;
  fireResist = iceResist = 10;

  // SetBody must come first, because SlotFor measures the body: one 175 wide gets a range of 0.8 *
  // 175 = 140.
  const Move blade{.range = Widths(0.8),
                   .windUp = 24,
                   .cooldown = 12,
                   .harm = swipe,
                   .breadth = 0.4,
                   .sprite = spr_EliteSoldierAttack,
                   .mirror = true};
  slot[0] = slot[1] = SlotFor(blade, *this);
  SetAttackAnimation(slot[1], spr_EliteSoldierAttack2);
}

obj_EliteSoldier::obj_EliteSoldier() : MecWalker(CreatureKind::EliteSoldier, 175, {.dmg = 30, .stun = 5}) {
  scanAchievement = Achievement::ScanMecSoldier;
  tier = Power = 4;
  hp = maxHp = 1080;
  SetShield(500);
  attackCombo = {0, 0, 1, 1};
}

void obj_EliteSoldier::OnRemove() {
  MecWalker::OnRemove();
  if (hp <= 0) Explosion(Position(), HalfWidth());
}

obj_GiantRobot::obj_GiantRobot() : MecWalker(CreatureKind::GiantRobot, 400, {.dmg = 200, .stun = 100}) {
  tier = Power = 15;
  hp = maxHp = 2000;
  SetShield(1000);
  teleport = true;
  // Reads Power, which therefore has to be set above.
  slot[2] = Grenade(400, Power);
  SetAttackAnimation(slot[2], spr_EliteSoldierAttack2);
  attackCombo = {0, 1, 2, 0, 1, 2};
}

void obj_GiantRobot::OnStep() {
  MecWalker::OnStep();
  // The base step may have removed it.
  if (!IsRemoved()) BlinkRegularly(*this);
}

void obj_GiantRobot::OnRemove() {
  MecWalker::OnRemove();
  // Being removed with health left is no defeat.
  if (hp > 0 || TheStage().OnTitleScreen) return;
  Explosion(Position(), HalfWidth());
  AddAchievement(Achievement::EmpireDestroyed);
  TheState().EmpireDestroyed = true;
  TheState().EmpireIsOnPlanet = false;
  // Armies copied this flag when they were created, and would send another giant if it stayed set.
  for (auto& army : TheWorld().All<obj_ArmyOnPlanet>()) army.empire = false;
}

}  // namespace kelvoran
