#pragma once

#include <optional>

#include "core/vocabulary.h"

// Marks for a unit that is given orders by pointing. Each is kept by its unit and drawn once a frame.
namespace kelvoran {

// Makes a mark throb for a second, ever more faintly.
class MarkPulse {
 public:
  void Start() { count_ = static_cast<int>(kSecond); }
  // This frame's factor on the mark's size.
  double Next();

 private:
  int count_ = 0;
};

// A dotted line to where the unit is going: red to its prey, green to a point.
class ObjectiveLine {
 public:
  struct Orders {
    // Whom it attacks.
    Handle<Instance> objective;
    // Otherwise, the point that it is on its way to.
    std::optional<Vec2> pathPoint;
    bool selected = false;
  };

  void DrawObjectiveLine(Canvas& canvas, const Instance& unit, const Orders& orders);

 private:
  Orders last_;
  MarkPulse pulse_;
};

class SelectionCircle {
 public:
  void DrawSelectionCircle(Canvas& canvas, const Instance& unit, bool selected);

 private:
  bool wasSelected_ = false;
  MarkPulse pulse_;
};

}  // namespace kelvoran
