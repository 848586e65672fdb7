#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace kelvoran {

// Films the level behind the title: the character on a planet, and in space a body picked at random.
class BackdropCamera {
 public:
  void Start();
  void Step();

 private:
  void PickBody();
  // Returns how far the view has glided.
  Vec2 FollowBody();

  int framesWaited = 0;
  Handle<Instance> viewObject;
  // Where the view is centred, once it has found the body.
  std::optional<Vec2> focus;
  double backgroundDir = 0;
};

}  // namespace kelvoran
