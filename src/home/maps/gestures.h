#pragma once

#include <array>
#include <optional>

#include "core/vocabulary.h"
#include "engine/input/input.h"

namespace kelvoran {

// What the player did to a map in one frame. Points and lengths are in display units.
struct Gesture {
  // How far the map is to follow the finger.
  Vec2 pan;
  bool dragging = false;
  // Whole steps of a pinch or notches of the wheel; above 0 zooms out.
  int zoomSteps = 0;
  // The fingers have closed, be it by less than a step.
  bool closing = false;
  // Where pointer 0 was let go.
  std::optional<Vec2> release;
  // That release ended neither a drag nor a pinch.
  bool tap = false;

  // What the steps multiply a view's size by.
  double ZoomFactor() const;
};

// What sets one map's handling apart from another's.
struct GestureRules {
  // A finger may stray this far on either axis and still tap.
  double dragSlack = 0;
  double panGain = 1;
  // Where a finger can drag at all; null means anywhere.
  bool (*dragsAt)(Vec2 pointer) = nullptr;
};

// Tells pans, pinches and taps apart, for all three maps.
class MapGestures {
 public:
  // Two taps this many frames apart or fewer are a double tap.
  static constexpr int kDoubleTapFrames = 24;

  explicit MapGestures(const GestureRules& rules) : rules_(rules) {}

  // Once a frame.
  Gesture Read(const engine::Input& input);
  // For a frame whose input is somebody else's. A finger that is still down afterwards makes no tap.
  void Interrupt();
  // Whether a tap at that point of the room, within `reach` of the last and soon after, makes a double tap.
  // If not, it counts as a first one.
  bool IsDoubleTap(Vec2 point, double reach);

 private:
  void Pinch(double distance, Gesture& gesture);
  void Drag(const engine::Input& input, Gesture& gesture);

  GestureRules rules_;
  bool interrupted_ = true;
  // Of each pointer that was down in the last frame.
  std::array<std::optional<Vec2>, engine::kPointers> wasAt_;
  Vec2 travel_;
  // Both last until the last finger lifts.
  bool dragging_ = false;
  bool pinched_ = false;
  // The distance between the pinching fingers, and what it has shrunk by since the last step.
  std::optional<double> deviceDist;
  double deviceDif = 0;
  // Frames left for a second tap.
  int clicTime = 0;
  Vec2 firstTap_;
};

}  // namespace kelvoran
