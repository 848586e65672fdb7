/*
 * Follows each finger from landing to lift. `Follow` notes where it landed, makes it a stick once
 * it is dragged far enough, and from the next step on steers or fires with it. `LetGo` clears both
 * the note and the stick, and its answer tells a lifted stick from a tap. A tap goes to the
 * buttons first, then to the world.
 */
#include "hud/input/touch_scheme.h"

#include <algorithm>

#include "core/game.h"
#include "core/palette.h"
#include "hud/cockpit.h"
#include "hud/input/buttons.h"
#include "hud/input/world_taps.h"

namespace kelvoran {
namespace {

// A stick is lost once its finger is this near the other side, as a share of the width.
constexpr double kFarSide = 0.3;
// A third finger presses buttons only.
constexpr int kWorldFingers = 2;

double MaxAnalDist() { return 200 * TheSettings().AnalogicSensibility; }

template <class Stick>
bool Owns(int finger, const std::optional<Stick>& stick) {
  return stick && stick->device == finger;
}

}  // namespace

void TouchScheme::Step(const Cockpit& cockpit, Buttons& buttons, WorldTaps& worldTaps) {
  for (int finger = 0; finger < kFingers; ++finger) {
    const engine::Pointer& pointer = TheInput().PointerAt(finger);
    // The finger may have been lifted in a frame that was the pad's.
    const bool lifted = pointer.released || !pointer.held;
    const bool wasStick = lifted && LetGo(cockpit, finger);
    if (!lifted) Follow(cockpit, finger, pointer.at);

    const bool tapped = pointer.released && !wasStick;
    const bool rightReleased = finger == 0 && TheInput().RightButton().released;
    // The buttons are asked before the finger is counted, so a third finger still presses them.
    if ((tapped || rightReleased) && buttons.Test(cockpit, pointer.at, tapped) && finger < kWorldFingers) {
      worldTaps.Tap(cockpit, TheWorld().PointerInRoom(finger));
    }
  }
}

void TouchScheme::Draw(Canvas& canvas) const {
  for (const std::optional<Stick>& stick : {leftAnal, rightAnal}) {
    if (!stick) continue;
    canvas.Circle(stick->origin, stick->dist, {kWhite, 0.2});
    canvas.Circle(stick->origin, 15, {kWhite, 0.5});
  }
}

void TouchScheme::Follow(const Cockpit& cockpit, int finger, Vec2 at) {
  const Vec2 origin = firstPos[finger].value_or(at);
  firstPos[finger] = origin;
  const double dist = std::min(Distance(origin, at), MaxAnalDist());
  const double across = at.x / DisplaySize().x;
  const bool moves = Owns(finger, leftAnal);
  const bool aims = Owns(finger, rightAnal);

  // On a display 1000 wide the left stick is lost past x 700 and the right one short of 300. The
  // landing point goes too, so a finger that drags on starts afresh there and may become the other
  // stick.
  if ((moves && across > 1 - kFarSide) || (aims && across < kFarSide)) {
    LetGo(cockpit, finger);
  } else if (moves && dist > 0) {
    leftAnal->dist = dist;
    cockpit.Steer(Direction(origin, at), dist / MaxAnalDist());
  } else if (aims && dist > 0) {
    rightAnal->dist = dist;
    cockpit.Fire(Direction(origin, at));
  } else if (dist > MaxAnalDist() / 10) {
    // With a sensibility of 1 the full push is 200, and the finger must move more than 20 to take
    // a stick.
    TakeStick(finger, origin, dist);
  }
}

// The landing point picks the side, not where the finger is now. While that side's stick is taken
// the finger has none, and lifting it is a tap.
void TouchScheme::TakeStick(int finger, Vec2 origin, double dist) {
  const double middle = DisplaySize().x / 2;
  if (origin.x < middle && !leftAnal) leftAnal = {finger, origin, dist};
  if (origin.x > middle && !rightAnal) rightAnal = {finger, origin, dist};
}

bool TouchScheme::LetGo(const Cockpit& cockpit, int finger) {
  firstPos[finger].reset();
  if (Owns(finger, leftAnal)) {
    leftAnal.reset();
    return true;
  }
  if (!Owns(finger, rightAnal)) return false;
  rightAnal.reset();
  cockpit.HoldFire();
  return true;
}

}  // namespace kelvoran
