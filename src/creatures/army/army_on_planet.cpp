/*
 * Runs the army that hangs over the player. Each step it moves to the player, then refills its
 * four posts or, once bombarding, advances its three beams instead. Support robots report their
 * destruction through CountDeadSoldier, and that count switches it from the one to the other for
 * good.
 */
#include "creatures/army/army_on_planet.h"

#include "actors/player/player.h"
#include "core/game.h"
#include "creatures/army/mec_soldiers.h"
#include "planet/level/planet_controller.h"

namespace kelvoran {
namespace {

constexpr double tierIncreaseProv = 0;
// A post's delay is drawn below the first, and runs down by the second: three seconds at most.
constexpr double soldierDelayBase = 96;
constexpr double kDelayPerFrame = 4.0 / 3;
constexpr int kBearableLosses = 4;
// The bolts fall over the bodies and under their own blasts.
constexpr double kDepth = -190;

}  // namespace

obj_ArmyOnPlanet::obj_ArmyOnPlanet(bool alreadyThere) : alreadyThere(alreadyThere) { depth = kDepth; }

// Both flags are copied from the game state here, so an army made after bombardment has begun
// starts out bombarding.
void obj_ArmyOnPlanet::OnCreate() {
  empire = TheState().EmpireIsOnPlanet;
  bombardment = TheState().ArmyBombardment;
  for (Post& post : posts) post.soldierDelay = TheRandom().Real(soldierDelayBase);
  for (OrbitalBeam& beam : beams) beam.Stagger();
}

void obj_ArmyOnPlanet::OnStep() {
  const obj_Player* player = TheStage().MainPlayer.Get();
  if (player == nullptr) return;
  // Comes before anything is sent, since Send places creatures at the army's own position.
  MoveTo(player->Position());

  if (!set) SuppressTiers();
  if (empire && !TheWorld().Any<obj_GiantRobot>()) Send(CreatureKind::GiantRobot, true);
  if (!bombardment) {
    for (Post& post : posts) Man(post);
    // Cleared only after the loop, so that all four posts are filled at once without the beam.
    alreadyThere = false;
  }
  if (!player->stealthMode) SetSquadOnPlayer();
  if (bombardment) {
    for (OrbitalBeam& beam : beams) beam.Advance(Position(), player->stealthMode);
  }
}

// With the army about, the planet sends no more of its great beasts.
void obj_ArmyOnPlanet::SuppressTiers() {
  set = true;
  if (auto* planet = FindPlanetController()) planet->tierIncreaseProv = tierIncreaseProv;
}

// Runs the delay below zero, then looks at the post: a soldier still in play earns a new delay,
// and a missing one is replaced.
void obj_ArmyOnPlanet::Man(Post& post) {
  if (alreadyThere) {
    post.soldier = &Send(post.soldierType, false);
  } else if (post.soldierDelay >= 0) {
    post.soldierDelay -= kDelayPerFrame;
  } else if (post.soldier.IsInPlay()) {
    post.soldierDelay = TheRandom().Real(soldierDelayBase);
  } else {
    post.soldier = &Send(post.soldierType, true);
  }
}

Creep& obj_ArmyOnPlanet::Send(CreatureKind kind, bool beamIn) const {
  return SpawnMobPlanet(Position(), kind, beamIn, tierIncreaseProv);
}

void obj_ArmyOnPlanet::SetSquadOnPlayer() {
  for (const Post& post : posts) {
    Creep* soldier = post.soldier.InPlay();
    // A soldier already busy with an objective in play is left to it.
    if (soldier != nullptr && !soldier->objective.IsInPlay()) soldier->objective = TheStage().MainPlayer;
  }
}

void obj_ArmyOnPlanet::CountDeadSoldier() {
  // The fifth loss tips it.
  if (++deadSoldiers > kBearableLosses) bombardment = TheState().ArmyBombardment = true;
}

void obj_ArmyOnPlanet::OnDraw(Canvas& canvas) {
  for (const OrbitalBeam& beam : beams) beam.Draw(canvas, Position(), !TheStage().OnTitleScreen);
}

void obj_ArmyOnPlanet::Shift(Vec2 offset) {
  SkyObject::Shift(offset);
  // The beams keep ground points of their own, which would otherwise stay behind.
  for (OrbitalBeam& beam : beams) beam.Shift(offset);
}

}  // namespace kelvoran
