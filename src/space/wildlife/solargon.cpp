/*
 * Runs a flying hunter frame by frame: hunger, wings and steering in the step, guns in the end
 * step, body and shield in the draw. The constructor gives it the dark form, which OnCreate then
 * matches to the nearest sun. The base class runs first in creation, step and draw, but last in
 * the end step, after the guns. One made by TakeOffFrom starts in the climbing state, which Fly
 * puts ahead of fleeing and hunting.
 */
#include "space/wildlife/solargon.h"

#include "actors/combat/tiers.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "space/bodies/sun.h"
#include "space/level/surroundings.h"
#include "space/ships/ship_table.h"

namespace kelvoran {
namespace {

constexpr double kWingSpeed = 0.5;
constexpr double kLastWingFrame = 9;
constexpr int kGlideFrames = 48;
// At death's door.
constexpr double kGreatestHunger = 4;
constexpr int kCryPriority = 50;
constexpr ShipGun kBeam{.attackAngle = 360, .fireRate = 18, .range = 400, .dmg = 140, .eraser = true};

}  // namespace

obj_Solargon& obj_Solargon::TakeOffFrom(Instance& body) {
  auto& solargon = TheWorld().Create<obj_Solargon>(body.Position());
  solargon.SetScale(0);
  solargon.takeOffIncrement = solargon.scale / kTakeOffFrames;
  solargon.takingOff = true;
  solargon.planet = &body;
  if (TheState().GameMode == PlayMode::Training) solargon.DecreaseTier(kTrainingFactor);
  return solargon;
}

obj_Solargon::obj_Solargon() {
  SetSprite(spr_SolargonFlying, 160);
  eclipse = true;
  partsSpr = spr_SolargonParts;
  faction = kSolargonFaction;
  SetResearchKind(BioKind::Solargon);
  scanAchievement = Achievement::ScanSolargon;

  Power = tier = 5;
  hp = maxHp = 300;
  SetShield(500);
  armor = 10;
  hpRegen = 1 / kSecond;
  SetCollisionDamage();
  // Arm is given the tier, so the tier has to be set before this.
  Arm(slot[0], kBeam, tier);
  slot[0].proyectileSpeed = 8;

  spd = 300 / kSecond;
  perception = 3;
  hunger = 1;
  enemyTypePreference = ResearchType::Bio;
  teleport = true;
  canCollide = false;
}

void obj_Solargon::OnCreate() {
  obj_SpaceEnemy::OnCreate();
  voice.SetEnemySound({snd_SolargonCalm, snd_SolargonHostile});
  // Where there is no sun, the constructor's dark form stands.
  if (const obj_Sun* sun = TheWorld().Nearest<obj_Sun>(Position())) SetEclipse(sun->eclipse);
}

void obj_Solargon::OnStep() {
  obj_SpaceEnemy::OnStep();
  if (Distance(Position(), ShipPosition()) > TheView().width) Remove();
  // Catches a removal by the base step as well as the one just above.
  if (IsRemoved()) return;

  angle = direction;
  voice.audioEmitter.MoveTo(Position());
  BeatWings();
  // A hit on its shield turns it on everyone.
  hunger = shield < maxShield ? -1 : Round((1 - hp / maxHp) * kGreatestHunger);
  TrailSmoke();
  // A stun holds back steering and the growth of a take-off, while wings, smoke and hunger go on.
  if (stunned <= 0) Fly();
}

void obj_Solargon::OnEndStep() {
  attacking = false;
  FireWeapons();
  obj_SpaceEnemy::OnEndStep();
}

void obj_Solargon::OnDraw(Canvas& canvas) {
  obj_SpaceEnemy::OnDraw(canvas);
  isOnView = OnView(*this);
  if (!isOnView) return;
  DrawSelf(canvas);
  DrawShield(canvas);
}

void obj_Solargon::SetEclipse(bool dark) {
  eclipse = dark;
  hunger = dark ? -1 : 0;
  sprite = dark ? spr_SolargonFlying : spr_GoldSolargonFlying;
}

// From frame 0, 18 steps of 0.5 reach 9; the frame then returns to 0 and holds there for 48 steps
// of gliding.
void obj_Solargon::BeatWings() {
  if (glideCount > 0) {
    --glideCount;
    return;
  }
  frame += kWingSpeed;
  if (frame < kLastWingFrame) return;
  frame = 0;
  glideCount = kGlideFrames;
}

// With nothing to hunt it makes for the nearest world.
void obj_Solargon::Fly() {
  if (takingOff) {
    speed = spd;
    Grow();
  } else if (fleeing) {
    ShipTrayec(Trayec::Flee);
  } else {
    const bool hunting = objective.IsInPlay();
    voice.Update(Position(), hunting, kCryPriority);
    ShipTrayec(hunting ? Trayec::Charge : Trayec::Flee);
  }
}

}  // namespace kelvoran
