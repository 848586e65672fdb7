/*
 * Turns the pointers and the wheel into one Gesture a frame. Read sends two or more fingers to
 * Pinch and fewer to Drag, and both add to the gesture that it returns. A pinch shuts dragging out
 * until the last finger lifts; then the state of both is cleared for the next touch.
 */
#include "home/maps/gestures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kelvoran {
namespace {

constexpr double kPinchStep = 50;
constexpr double kZoomPerStep = 0.2;
constexpr double kLeastZoomFactor = 0.2;

bool IsDown(const engine::Pointer& pointer) { return pointer.held && !pointer.released; }

}  // namespace

double Gesture::ZoomFactor() const { return std::max(kLeastZoomFactor, 1 + zoomSteps * kZoomPerStep); }

Gesture MapGestures::Read(const engine::Input& input) {
  clicTime = std::max(0, clicTime - 1);
  const engine::Pointer& first = input.PointerAt();
  // A finger that is already down when reading starts or resumes is taken for a drag, so letting
  // go of it makes no tap. A fresh press is left alone.
  if (std::exchange(interrupted_, false)) dragging_ = (first.held || first.released) && !first.pressed;

  std::vector<Vec2> fingers;
  for (int index = 0; index < engine::kPointers; ++index) {
    if (IsDown(input.PointerAt(index))) fingers.push_back(input.PointerAt(index).at);
  }

  Gesture gesture{.zoomSteps = -input.Wheel(), .closing = input.Wheel() < 0};
  if (fingers.size() >= 2) {
    Pinch(Distance(fingers[0], fingers[1]), gesture);
  } else {
    deviceDist.reset();
    if (!pinched_) Drag(input, gesture);
  }
  if (first.released) {
    gesture.release = first.at;
    gesture.tap = !dragging_ && !pinched_;
  }
  // Comes after the tap has been judged, which needs both flags as they stood before the finger
  // lifted.
  if (fingers.empty()) {
    dragging_ = pinched_ = false;
    travel_ = {};
    wasAt_ = {};
  }
  gesture.dragging = dragging_;
  return gesture;
}

void MapGestures::Interrupt() { *this = MapGestures(rules_); }

bool MapGestures::IsDoubleTap(Vec2 point, double reach) {
  if (clicTime > 0 && Distance(point, firstTap_) < reach) return true;
  clicTime = kDoubleTapFrames;
  firstTap_ = point;
  return false;
}

void MapGestures::Pinch(double distance, Gesture& gesture) {
  pinched_ = true;
  // The first frame of a pinch just sets the distance to measure from. If the fingers then close
  // from 300 to 180, the 120 gives 2 steps and 20 is carried over.
  deviceDif = deviceDist ? deviceDif + *deviceDist - distance : 0;
  deviceDist = distance;
  gesture.closing |= deviceDif > 0;
  gesture.zoomSteps += static_cast<int>(deviceDif / kPinchStep);
  deviceDif = std::fmod(deviceDif, kPinchStep);
}

void MapGestures::Drag(const engine::Input& input, Gesture& gesture) {
  for (int index = 0; index < engine::kPointers; ++index) {
    const engine::Pointer& pointer = input.PointerAt(index);
    // Noted for each pointer before any is skipped, so that the next frame's move is measured from
    // here.
    const auto from =
        std::exchange(wasAt_[index], IsDown(pointer) ? std::optional(pointer.at) : std::nullopt);
    if (!from || !IsDown(pointer) || (rules_.dragsAt != nullptr && !rules_.dragsAt(pointer.at))) continue;
    const Vec2 moved = pointer.at - *from;
    travel_ += moved;
    dragging_ |= std::max(std::abs(travel_.x), std::abs(travel_.y)) > rules_.dragSlack;
    if (dragging_) gesture.pan += moved * rules_.panGain;
  }
}

}  // namespace kelvoran
