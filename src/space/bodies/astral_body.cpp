/*
 * Spins space bodies, steers them along their orbits and removes a body's followers with it;
 * Follower measures how far a leader has moved, so that whatever circles it can be shifted by as
 * much.
 */
#include "space/bodies/astral_body.h"

#include "core/game.h"
#include "core/toolkit/camera.h"

namespace kelvoran {

obj_PlanetParent::obj_PlanetParent(Sprite picture, const BodyRoll& roll, const Placement& placed)
    : scale(roll.scale), rotation(roll.rotation), eclipse(placed.eclipse) {
  sprite = picture;
  SetScale(scale);
  angle = roll.imageAngle;
  speed = placed.speed;
  depth = kDepth;
}

void obj_PlanetParent::OnStep() {
  angle += rotation;
  // In the dark nothing holds it to its orbit.
  const obj_PlanetParent* centre = sun.InPlay();
  if (centre != nullptr && !eclipse) direction = orbit.Steer(direction, Position(), centre->Position());
}

void obj_PlanetParent::OnDraw(Canvas& canvas) {
  if (OnView(*this)) DrawSelf(canvas);
}

void obj_PlanetParent::OnRemove() {
  for (auto& body : TheWorld().All<obj_PlanetParent>()) {
    if (body.sun == this) body.Remove();
  }
}

Vec2 Follower::Moved(const Instance* leader) {
  if (leader == nullptr) return {};
  // On the first call value_or yields the present place, so a leader seen at x 100 and then at 103
  // gives 0 and then 3.
  const Vec2 moved = leader->Position() - leaderWasAt.value_or(leader->Position());
  leaderWasAt = leader->Position();
  return moved;
}

}  // namespace kelvoran
