#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// Where and how a picture of many parts is being drawn. The parts know only their offsets from its centre, so
// the same code draws a body, its shadow and its decoy.
struct Figure {
  void Draw(Sprite part, Vec2 offset, SpriteStyle style) const;

  Canvas& canvas;
  Vec2 centre;
  double turn = 0;
  double alpha = 1;
  bool silhouette = false;
};

}  // namespace kelvoran
