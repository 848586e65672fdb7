/*
 * Picks the pictures for attacks, recharging and walking, and moves the attack combo on. The two
 * weapon functions share CountdownFrame, which turns the time left into a frame of the strip, and
 * differ in which countdown they read.
 */
#include "actors/ai/creep_parts.h"

#include <cmath>
#include <iterator>

#include "actors/bases/alive_parent.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// The share of its half-width that a body walks for each frame of the cycle.
constexpr double kStride = kSecond / 200;

// The strip's frame while `left` of the slot's interval is still to run.
double CountdownFrame(const AttackSlot& slot, double left, int frames, int start, double proportion) {
  // How long one picture is shown. With a fireRate of 60, a proportion of 1 and 6 frames it is 10,
  // so 35 left gives start + 6 - 3. A fireRate of 0 stays on the start frame.
  const double ratio = slot.fireRate / proportion / frames;
  return ratio > 0 ? start + frames - std::trunc(left / ratio) : start;
}

}  // namespace

void AttackCycle::AdvanceCombo() {
  // This is the last index, not the count: for three attacks it is 2, and index 2 goes on to 3 % 3
  // = 0.
  const int last = attackComboLength();
  if (last == 0) return;
  attackComboIndex = randomizeCombo ? TheRandom().Whole(0, last) : (attackComboIndex + 1) % (last + 1);
}

void WalkCycle::WalkImageIndex(obj_AliveParent& body) {
  body.frameSpeed = 0;
  // A picture changes on the call after the count reaches 1. The excess, and the distance walked
  // in that frame, are dropped.
  if (walkingCount >= 1) {
    walkingCount = 0;
    if (++walkIndex >= std::ssize(walkArray)) {
      walkIndex = 0;
      if (walkReverse) walkReverseMod = -walkReverseMod;
    }
    body.frame = walkArray[walkIndex];
  } else {
    walkingCount += Distance(body.previous, body.Position()) / (kStride * body.HalfWidth());
  }
  body.scaleX = body.scale;
  body.scaleY = body.scale * walkReverseMod;
}

double AttackImageIndex(const obj_AliveParent& body, int slotIndex, int frames, int start,
                        double proportion) {
  const double left = body.timer.at(slotIndex).Left();
  const double frame = CountdownFrame(body.slot.at(slotIndex), left, frames + 1, start, proportion);
  // A timer that has run below zero can overshoot the strip, and one with more left than the
  // interval can fall below 0. Both show the start frame.
  return frame > start + frames + 1 || frame < 0 ? start : frame;
}

double RechargeImageIndex(obj_AliveParent& body, int slotIndex, int frames, int start, double proportion) {
  AttackSlot& slot = body.slot.at(slotIndex);
  // Each call uses up one frame of the recharge, so calling this twice in a frame doubles its
  // pace.
  slot.rechargeCount -= 1;
  const double frame = CountdownFrame(slot, slot.rechargeCount, frames, start, proportion);
  return frame >= start + frames ? start : frame;
}

}  // namespace kelvoran
