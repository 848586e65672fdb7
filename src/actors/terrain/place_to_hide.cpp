/*
 * Works out each step whether a bush is in view and whether its leaves turn transparent. The
 * droid's scannedBush feeds both the player's sight test and that look, so the two agree on a
 * scanned bush.
 */
#include "actors/terrain/place_to_hide.h"

#include "actors/bases/enemy_parent.h"
#include "actors/droid/droid.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"

namespace kelvoran {
namespace {

// The leaves part for the player from this far off.
constexpr double kPartingGap = 25;

}  // namespace

bool obj_PlaceToHide::IsSeenThroughBy(const Instance& watcher) const {
  return TheStage().MainPlayer == &watcher && IsDroidsTarget();
}

bool obj_PlaceToHide::IsDroidsTarget() const {
  const auto* droid = TheStage().MainrUrivo.InPlay();
  return droid != nullptr && droid->scannedBush == this;
}

obj_PlaceToHideCircle::obj_PlaceToHideCircle(const SceneryLook& look) {
  SetSprite(*this, look.sprite, look.width);
  angle = look.angle;
  shadowWidth = HalfWidth() / 2;
}

void obj_PlaceToHideCircle::OnEndStep() {
  const auto* player = TheStage().MainPlayer.InPlay();
  // Without a player the bush counts as in view and stays opaque.
  isOnView = player == nullptr || OnView(*this);
  // The loop over the enemies comes last, so it runs only for a bush in view that nothing else has
  // opened.
  transparent = player != nullptr && isOnView &&
                (IsDroidsTarget() || EdgeDistanceTo(*player) < kPartingGap || CoversScannedEnemy());
}

bool obj_PlaceToHideCircle::CoversScannedEnemy() const {
  for (const auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    // A negative edge distance means that the two overlap.
    if (enemy.showScan && EdgeDistanceTo(enemy) < 0) return true;
  }
  return false;
}

}  // namespace kelvoran
