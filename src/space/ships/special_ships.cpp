/*
 * Adds to two table kinds what a row cannot hold. Both build on the parent's constructor and let
 * its handlers run first, then add their own part: Zero a blast, Unfading a recoiling head and the
 * consequences of its death. In both, OnRemove tells a death from a mere departure by hp.
 */
#include "space/ships/special_ships.h"

#include <algorithm>
#include <vector>

#include "actors/ai/targeting.h"
#include "actors/combat/tiers.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/explosion.h"
#include "space/bodies/sun.h"
#include "space/ships/ship_table.h"

namespace kelvoran {
namespace {

constexpr int kBlastSlot = 0;
constexpr int kHeadSlot = 0;
constexpr double kHeadRecoil = 20;

}  // namespace

obj_ZeroShip::obj_ZeroShip() : obj_EnemyShipParent(ShipKind::Zero) {
  tint = kRed;
  // Needs the width that the parent's constructor has set: 50 gives a radius of 100.
  aoeRadius = 2 * Width();
  slot[kBlastSlot].type = AttackType::Kamikaze;
  slot[kBlastSlot].dmg = 50;
}

// A change of tier passes the blast over, since it has no fire interval.
void obj_ZeroShip::OnCreate() {
  obj_EnemyShipParent::OnCreate();
  if (TheState().GameMode == PlayMode::Training) slot[kBlastSlot].dmg *= kTrainingFactor;
}

void obj_ZeroShip::OnTimer(int index) {
  obj_EnemyShipParent::OnTimer(index);
  if (index == kFuseTimer) Remove();
}

void obj_ZeroShip::OnRemove() {
  obj_EnemyShipParent::OnRemove();
  if (hp > 0) return;

  Explosion(Position(), aoeRadius);
  // Victims are gathered before any is hurt, because damage may change the very set being walked;
  // the handles then skip one that is gone by its turn.
  std::vector<Handle<obj_AliveParent>> caught;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (DistanceToRim(Position(), actor) <= aoeRadius) caught.emplace_back(&actor);
  }
  for (const auto& victim : caught) {
    if (victim.IsInPlay()) DoDamage(*victim.Get(), kBlastSlot);
  }
}

obj_UnfadingShip::obj_UnfadingShip() : obj_EnemyShipParent(ShipKind::Unfading) {
  // Being a ghost adds nothing to its shield.
  SetShield(ClassOf(ShipKind::Unfading).shield);
  trueArmor = 40;
}

void obj_UnfadingShip::OnDraw(Canvas& canvas) {
  obj_EnemyShipParent::OnDraw(canvas);
  if (!isOnView || stealthed[kPlayerFaction]) return;
  // Slot 0 drives the head. With its interval of 24, the head jumps back 20 right after a shot, is
  // at 10 with 12 left, and rests at 0.
  const double cooling = std::max(timer[kHeadSlot].Left(), 0.0) / slot[kHeadSlot].fireRate;
  canvas.Draw(spr_UnfadingShipHead, Position() - Polar(kHeadRecoil * cooling, angle), Style());
}

void obj_UnfadingShip::OnRemove() {
  obj_EnemyShipParent::OnRemove();
  if (hp > 0 || TheStage().OnTitleScreen) return;
  TheState().UnfadingDead = true;
  AddAchievement(Achievement::UnfadingDestroyed);
  for (auto& sun : TheWorld().All<obj_Sun>()) sun.BreakDarkness();
}

}  // namespace kelvoran
