/*
 * Moves one signal of the hacking game and turns what happens to it into flags. CreateHackParticle
 * puts it on a circle round the device and aims it inward. OnStep then carries it along with the
 * device, asks the main droid's ring and ray whether a tap would be dangerous now, and raises a
 * flag, which obj_rUrivoParent::ReadSignals acts on.
 */
#include "actors/droid/hack_particle.h"

#include <cmath>

#include "actors/droid/droid.h"
#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {

obj_HackParticle::obj_HackParticle(obj_AliveParent& device, bool dangerous)
    : owner(&device), negative(dangerous), ownerWasAt_(device.Position()) {
  sprite = spr_ParticleDot;
  depth = device.depth - 1;
}

void obj_HackParticle::OnCreate() {
  fontScale = 0.75 * TheSettings().GlobalScale;
  circleMax = 2 * TheSettings().GlobalScale;
}

void obj_HackParticle::OnStep() {
  const obj_AliveParent* device = owner.InPlay();
  if (device == nullptr) {
    Remove();
    return;
  }
  // The heading is set once, at creation, and still meets a moving device because the signal is
  // shifted by the same amount.
  MoveBy(device->Position() - ownerWasAt_);
  ownerWasAt_ = device->Position();

  negative = IsUnderSweep(device->Position());
  tint = negative ? kRed : kGreen;
  if (trigger) (negative ? alertHack : reduceHack) = true;
  // The margin is one frame's travel, so the signal can't step over the device. ReadSignals looks
  // at this flag first, so a tap in the same frame comes too late.
  if (DistanceTo(*device) <= speed) cancelHack = true;
}

// The ray is measured at the point on it that is as far out as the signal. With hackRadius at 200,
// the ring is dangerous from 150 to 250 away; nearer than 25, the ray is dangerous wherever it
// points.
bool obj_HackParticle::IsUnderSweep(Vec2 centre) const {
  const obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  if (droid == nullptr) return false;
  const double distance = Distance(centre, Position());
  return std::abs(distance - droid->hackRadius) < radius ||
         Distance(Position(), centre + Polar(distance, droid->hackDir)) < radius;
}

obj_HackParticle& CreateHackParticle(obj_AliveParent& device, int level, double distance, bool negative,
                                     double speed) {
  const Vec2 start = device.Position() + Polar(distance, TheRandom().Real(360));
  auto& signal = TheWorld().Create<obj_HackParticle>(start, device, negative);
  signal.angle = signal.direction = signal.DirectionTo(device);
  signal.speed = speed * level;
  if (level == 1) signal.tint = kGreen;
  if (level == 2) signal.tint = kRed;
  return signal;
}

}  // namespace kelvoran
