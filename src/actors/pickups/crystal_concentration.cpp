/*
 * Runs a crystal deposit that haunts nearby creatures in the name of the crystal faction, heals
 * over time and bursts into crystals once its health is gone. Each pass compares a creature's
 * distance with its present link, then binds it or lets it go. The burst frees all that are still
 * linked before the deposit is removed.
 */
#include "actors/pickups/crystal_concentration.h"

#include <algorithm>

#include "actors/bases/enemy_parent.h"
#include "actors/combat/collisions.h"
#include "actors/pickups/drops.h"
#include "actors/pickups/planet_riches.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"

namespace kelvoran {
namespace {

constexpr int kFramesBetweenBindings = 24;
// In widths of the creature, rim to rim.
constexpr double kBindingReach = 10;
constexpr double kAmountPerDrop = 35;

void Bind(obj_EnemyParent& enemy, obj_CrystalConcentration& deposit) {
  enemy.crystalHaunted = &deposit;
  enemy.haunterEffectFaction = kCrystalFaction;
  enemy.haunterEffect = 1;
  enemy.trueHaunted = true;
}

// A mark that somebody else has put on it since stays.
void LetGo(obj_EnemyParent& enemy) {
  enemy.crystalHaunted = {};
  if (enemy.haunterEffectFaction != kCrystalFaction) return;
  enemy.trueHaunted = false;
  enemy.haunterEffect = 0;
}

}  // namespace

obj_CrystalConcentration::obj_CrystalConcentration() {
  sprite = spr_CrystalConcentration;
  baseSpriteWidth = sprite.width;
  solid = true;
  faction = kCrystalFaction;
  SetResearchKind(BioKind::SolarCrystal);
  neutral = true;
  priority = 0;
  alive = false;
  fixed = true;
  armor = 5;
  effectsResist = 50;
  fireResist = elecResist = iceResist = 10;
}

void obj_CrystalConcentration::OnCreate() {
  obj_AliveParent::OnCreate();
  angle = TheRandom().Whole(359);
}

void obj_CrystalConcentration::OnStep() {
  obj_AliveParent::OnStep();
  frameSpeed = 30 * hp / maxHp;
  BindCreatures();
  // Tested before the healing, which could lift a spent deposit back above 0, and after
  // BindCreatures, so that Burst also frees whatever was bound in this very step.
  if (hp <= 0) {
    Burst();
    return;
  }
  hp = std::min(hp + 1 / kSecond, maxHp);
  PlanetCollision(*this);
}

void obj_CrystalConcentration::OnDraw(Canvas& canvas) {
  SpriteStyle style = Style();
  style.tint = kWhite;
  style.alpha = 0.8;
  canvas.Draw(sprite, Position(), style);
}

void obj_CrystalConcentration::BindCreatures() {
  // Counting down from 24 skips 24 steps, so the pass runs on every 25th.
  if (checkHaunted > 0) {
    --checkHaunted;
    return;
  }
  checkHaunted = kFramesBetweenBindings;

  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    if (enemy.haunted) continue;
    // The reach grows with the creature: one that is 20 wide is held within 200.
    const bool near = EdgeDistanceTo(enemy) < kBindingReach * enemy.Width();
    const bool bound = enemy.crystalHaunted == this;
    if (near && !bound) Bind(enemy, *this);
    if (!near && bound) LetGo(enemy);
  }
}

void obj_CrystalConcentration::Burst() {
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    if (enemy.crystalHaunted == this) LetGo(enemy);
  }
  // Only whole shares count: an amount of 100 gives 100 / 35 = 2.86, so 2 drops, and less than 35
  // gives none.
  for (int left = static_cast<int>(amount / kAmountPerDrop); left > 0; --left) {
    Drop(DropKind::Crystal, 20 + Round(TheRandom().Real(20)), Position());
  }
  if (PlanetRiches* riches = FindPlanetRiches()) riches->MineOut(crystalIndex);
  Explosion(Position(), Width(), kWhite, 0.5).haunted = true;
  Remove();
}

}  // namespace kelvoran
