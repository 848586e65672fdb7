/*
 * Spins, pulls actors in and changes its scale on every step. The scale rises to full and stays
 * there until dying is set, then falls until the object removes itself.
 */
#include "progression/active/kinetics_worm_hole.h"

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kSpin = 10;
constexpr double kSpiral = 45;
constexpr double kGrowFrames = kSecond;
// Above the ground and the rocks, under the bodies that it draws in.
constexpr double kDepth = 25;

}  // namespace

// Members are initialised in the order the header declares them: level must come before width, and
// width before growSpeed. At level 2 the width is 300 and the strength 12.
obj_KineticsWormHole::obj_KineticsWormHole()
    : level(TheState().AbilityCount(AbilityId::Vortex)),
      width(200 + 50 * level),
      strength(10 + level),
      growSpeed(width / spr_Vortex.width / kGrowFrames) {
  sprite = spr_Vortex;
  depth = kDepth;
  SetScale(0);
}

void obj_KineticsWormHole::OnStep() {
  angle += kSpin;
  Pull();
  Grow();
}

void obj_KineticsWormHole::Pull() const {
  const double eye = HalfWidth() / 4;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction == kPlayerFaction || actor.fixed) continue;
    const double distance = DistanceTo(actor);
    if (distance > HalfWidth() + actor.HalfWidth()) continue;
    const double inward = actor.DirectionTo(*this);
    if (distance > eye) {
      // Turning the pull 45 degrees off the line to the centre bends the path into a spiral.
      actor.MoveBy(Polar(strength, inward - kSpiral));
    } else {
      // In the eye it spins.
      actor.direction -= kSpin;
      actor.angle -= kSpin;
      // Capped at the distance left, so an actor 3 away moves 3 and does not overshoot the centre.
      actor.MoveBy(Polar(std::min(strength, distance), inward));
    }
  }
}

void obj_KineticsWormHole::Grow() {
  const double full = width / sprite.width;
  // Tested first, so a whirl told to die while still growing shrinks from the scale it has
  // reached.
  if (dying) {
    SetScale(scaleX - growSpeed);
    if (scaleX <= kTolerance) Remove();
  } else if (growing) {
    SetScale(std::min(scaleX + growSpeed, full));
    growing = scaleX < full;
  }
}

}  // namespace kelvoran
