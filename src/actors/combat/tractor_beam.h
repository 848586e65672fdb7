#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;

// A ship's hold on its objective or, for want of one, on a piece of wreckage. It pulls by the ship's
// `tractor` a frame.
struct Tractor {
  // One frame.
  void TractorBeam(obj_AliveParent& ship);

  // What it holds.
  Handle<Instance> tractorO;
  // Its reach, rim to rim.
  double tractorD = 500;
};

}  // namespace kelvoran
