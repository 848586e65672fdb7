/*
 * Changes an instance's state and keeps the world's records in step: moves are noted with the
 * world, and activity is copied to the slot that handles read.
 */
#include "engine/runtime/instance.h"

#include <algorithm>

#include "engine/runtime/world.h"

namespace engine {

void Instance::NoteMove() { world_->moves_.push_back(this); }

void Instance::Remove() {
  if (slot_ == nullptr || IsRemoved()) return;
  // Marked first, so a Remove called from within OnRemove returns at the check above.
  world_->MarkGone(*this);
  OnRemove();
}

void Instance::SetActive(bool active) {
  if (slot_ == nullptr || IsRemoved()) return;
  active_ = active;
  inPlay_ = active && !inKeptRoom_;
  slot_->inPlay = inPlay_;
}

void Instance::SetVelocity(Vec2 velocity) {
  speed = Length(velocity);
  if (speed > 0) direction = Direction({}, velocity);
}

Rect Instance::Bounds() const {
  const double left = -sprite.originX * scaleX;
  const double top = -sprite.originY * scaleY;
  const double right = left + sprite.width * scaleX;
  const double bottom = top + sprite.height * scaleY;
  const Vec2 a = Turned({left, top}, angle);
  const Vec2 b = Turned({right, top}, angle);
  const Vec2 c = Turned({right, bottom}, angle);
  // The fourth corner completes the parallelogram: unturned corners (-2,-3), (4,-3) and (4,5) give
  // (-2,5).
  const Vec2 d = a + c - b;
  const auto [leastX, mostX] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [leastY, mostY] = std::minmax({a.y, b.y, c.y, d.y});
  return Rect{leastX, leastY, mostX, mostY}.Moved(Position());
}

}  // namespace engine
