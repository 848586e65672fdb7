/*
 * Walks the scanned enemies and rocks at each draw and marks those in view, by one path for space
 * and another for planets. Both need the player, whose stealth decides whether cones are drawn, so
 * nothing is drawn while the main player is out of play. Each path ends with its warnings, which
 * therefore lie over the marks.
 */
#include "hud/layers/below_drawer.h"

#include "actors/ai/creep.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "hud/layers/dangers.h"
#include "hud/layers/depths.h"
#include "hud/layers/scan_marks.h"
#include "space/fields/asteroid.h"

namespace kelvoran {
namespace {

void MarkEnemy(Canvas& canvas, obj_EnemyParent& enemy, const obj_Player& player) {
  if (player.stealthMode) DrawViewCone(canvas, enemy, player.stealthLvl);
  DrawScanned(canvas, enemy);
}

template <class Rock>
void MarkRocks(Canvas& canvas) {
  for (const Rock& rock : TheWorld().All<Rock>()) {
    if (rock.showScan && IsSightOnView(rock)) DrawScanned(canvas, rock);
  }
}

bool IsTelegraphing(const Creep& creature) {
  // The count is tested first, so `currentAttack` is looked up only while an attack runs. A charge
  // or a jump ends the telegraph.
  return creature.attackAnimationCount > 0 && creature.slot.at(creature.currentAttack).attackTeleg &&
         creature.charge <= 0 && creature.jump <= 0;
}

// An enemy that is not hostile gets its scan marks and no cone. A telegraphing creature is judged
// by the length of its attack, so the area shows even when the body is outside the view. For the
// rest, stealth switches the test to the sight, as the cone is drawn too.
void MarkOnPlanet(Canvas& canvas, obj_EnemyParent& enemy, const obj_Player& player) {
  const auto* creature = enemy.As<Creep>();
  if (!MayBeHostile(enemy)) {
    DrawScanned(canvas, enemy);
  } else if (creature != nullptr && IsTelegraphing(*creature)) {
    if (!OnView(enemy, enemy.slot.at(enemy.currentAttack).attackTelegLength)) return;
    DrawTeleg(canvas, *creature, kRed);
    MarkEnemy(canvas, enemy, player);
  } else if (player.stealthMode ? IsSightOnView(enemy) : OnView(enemy)) {
    MarkEnemy(canvas, enemy, player);
  }
}

void DrawUnderSpace(Canvas& canvas, const obj_Player& player) {
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    if (enemy.showScan && enemy.faction != kPlayerFaction && IsSightOnView(enemy))
      MarkEnemy(canvas, enemy, player);
  }
  MarkRocks<obj_Asteroid>(canvas);
  DrawWarpArrivals(canvas, 0.75);
}

void DrawUnderPlanet(Canvas& canvas, const obj_Player& player) {
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    if (enemy.showScan) MarkOnPlanet(canvas, enemy, player);
  }
  MarkRocks<obj_CrystalConcentration>(canvas);
  DrawGrenadeAreas(canvas, 1);
}

}  // namespace

obj_BelowDrawer::obj_BelowDrawer() { depth = kUnderLayerDepth; }

void obj_BelowDrawer::OnDraw(Canvas& canvas) {
  const obj_Player* player = TheStage().MainPlayer.InPlay();
  if (player == nullptr) return;
  if (InRoom(rm_Space)) {
    DrawUnderSpace(canvas, *player);
  } else {
    DrawUnderPlanet(canvas, *player);
  }
}

}  // namespace kelvoran
