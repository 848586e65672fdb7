#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace kelvoran {

class obj_TitleScreenController;

// The column of slot buttons and their crosses as a whole: it is built, dragged, tapped and taken down.
class SlotList {
 public:
  // With the slot that was played last in the middle, and a spare one at the end.
  static void Build(obj_TitleScreenController& title);
  static void Clear();
  static void Scroll(double distance);
  static void Tap(Vec2 point);

  // The pointer is down at that height. It drags the list once it has moved `slack`.
  void Hold(double pointerY, double slack);
  // The pointer is up. True if it had been dragging.
  bool EndStroke();

 private:
  std::optional<double> prevMouseY;
  double totalMouseDif = 0;
  bool scrolling = false;
};

}  // namespace kelvoran
