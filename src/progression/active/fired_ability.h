#pragma once

#include "core/palette.h"
#include "progression/active/active_ability.h"

namespace kelvoran {

// An ability that acts at a point of the world. Once its case is fired it shows its reach round the player
// and waits, with no way back, for the player to name a point; then it acts there.
class obj_FiredAblitityParent : public obj_ActiveAbilityParent {
 public:
  // Over the ground, under the bodies.
  static constexpr double kDepth = 5;

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // The point lies within reach.
  bool inRange = false;
  // Of the circle that shows the reach.
  Color color = kWhite;

 protected:
  obj_FiredAblitityParent(AbilityId ability, Color circle);

  // The point has arrived: `go` is set, and inRange says whether it lies within reach.
  virtual void Act(obj_Player& body) = 0;
  // The point, or the point as far as the reach goes toward it.
  Vec2 ClampedAim(const obj_Player& body) const;
};

}  // namespace kelvoran
