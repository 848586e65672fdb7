/*
 * Jumps the player to the clamped point, as often as count allows for one selection, with a burst
 * at both ends.
 */
#include "progression/active/active_teleport.h"

#include "actors/combat/collisions.h"
#include "actors/combat/teleport.h"
#include "actors/player/player.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kMostSwirl = 10;
constexpr double kTrailWiggle = 15;
constexpr double kTrailPace = 80;

}  // namespace

obj_ActiveTeleport::obj_ActiveTeleport() : obj_FiredAblitityParent(AbilityId::Warp, kCyan) {
  range = 200 + 40 * count;
}

void obj_ActiveTeleport::Act(obj_Player& body) {
  go = false;
  PlaySound(snd_AbilityWarp);
  // It stays ready for the next point until the last jump.
  if (++jumps >= count) {
    // At count 3 the first two jumps leave the ability selected, and the third clears the tally
    // for the next use.
    jumps = 0;
    selected = false;
    StartCooldown();
  }
  Jump(body);
}

void obj_ActiveTeleport::Jump(obj_Player& body) const {
  const Vec2 from = body.Position();
  const double outward = body.Width() / kSecond;
  const double swirl = TheRandom().Real(-kMostSwirl, kMostSwirl);
  TeleportBurst(from, {0, 360, swirl}, {outward, outward});

  const Vec2 to = ClampedAim(body);
  body.MoveTo(to);
  body.X = to.x;
  body.Y = to.y;
  // The landing may lie in something solid, so the body is moved out, with the way back to the
  // start as the direction.
  MoveOutOfSolids(TheWorld(), body, Direction(to, from), kMaxUnstickDistance);

  const double back = Direction(body.Position(), from);
  // Measured after the move out of solids: a jump of 400 gives 5, and so 2.5 to 10 below.
  const double pace = Distance(from, body.Position()) / kTrailPace;
  TeleportBurst(body.Position(), {back, back, 0, kTrailWiggle}, {pace / 2, pace * 2});
}

}  // namespace kelvoran
