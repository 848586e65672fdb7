/*
 * Moves one enemy to the player's faction and back. Act stores a handle to it with its old faction
 * and haunted flag, and OnActiveEnd restores from these, or does nothing if the handle no longer
 * finds the enemy.
 */
#include "progression/active/active_confuse.h"

#include "actors/bases/enemy_parent.h"
#include "actors/player/player.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {
namespace {

double EdgeDistance(Vec2 point, const Instance& body) {
  // The point goes in as a rectangle of no size, to be measured against the body's bounds, not its
  // centre.
  return engine::Gap({point.x, point.y, point.x, point.y}, body.Bounds());
}

}  // namespace

obj_ActiveConfuse::obj_ActiveConfuse() : obj_FiredAblitityParent(AbilityId::Confuse, kDarkGreen) {
  range = 300 + 60 * count;
}

void obj_ActiveConfuse::Act(obj_Player& body) {
  go = selected = false;
  obj_EnemyParent* enemy = FindTarget(body, ClampedAim(body));
  if (enemy == nullptr) {
    StartCooldown();
    return;
  }
  PlaySound(snd_AbilityConfuse);
  StartActive();
  target = enemy;
  targetFaction = enemy->faction;
  targetWasHaunted = enemy->haunted;
  enemy->confused = true;
  enemy->faction = kPlayerFaction;
}

obj_EnemyParent* obj_ActiveConfuse::FindTarget(const obj_Player& body, Vec2 aim) const {
  obj_EnemyParent* nearest = nullptr;
  // Starting from range makes the reach the first limit, so an enemy exactly that far away is left
  // out.
  double least = range;
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    if (enemy.faction == kPlayerFaction) continue;
    const double fromPlayer = EdgeDistance(body.Position(), enemy);
    if (fromPlayer < least && EdgeDistance(aim, enemy) < range) {
      nearest = &enemy;
      least = fromPlayer;
    }
  }
  return nearest;
}

void obj_ActiveConfuse::OnActiveEnd() {
  obj_EnemyParent* enemy = target.Get();
  if (enemy == nullptr) return;
  if (enemy->haunted == targetWasHaunted) enemy->faction = targetFaction;
  enemy->confused = false;
}

}  // namespace kelvoran
