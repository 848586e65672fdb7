#pragma once

#include "actors/bases/alive_parent.h"

namespace kelvoran {

// The base of everything but the player's own that fights or can be killed for loot. It looks for an
// objective every second or two, lets go of one that vanishes or hides, and settles its own death: first the
// loot, then removal or a second life as a ghost.
//
// Its step may remove it, so a kind that runs this step before its own goes on only `if (!IsRemoved())`.
class obj_EnemyParent : public obj_AliveParent {
 public:
  static constexpr int kSearchTimer = 10;

  obj_EnemyParent();

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;
  // Only chooses the alpha and the tint. Each kind then draws its body.
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // Stops the search for an objective, for good.
  bool blockObjectiveSearch = false;
  // The sun was dark when it died.
  bool eclipse = false;

 protected:
  // It has died and dropped its loot, and is about to be removed or to rise.
  virtual void OnKilled() {}

 private:
  void SearchForObjective();
  void FadeAsGhost();
  void Die();
  void DropLoot();
  void CheckObjective();
};

}  // namespace kelvoran
