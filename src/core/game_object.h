#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The base of everything that the game puts in a room.
class GameObject : public Instance {
 public:
  // Just before a secure save: the moment to hand the game state what would otherwise wait for the room's
  // end.
  virtual void OnSecureSave() {}
  // The star field has scrolled. Whatever swims under the play layer moves by this, times its depth.
  virtual void OnParallax(Vec2 /*shift*/) {}
  // The world has wrapped round. A class that remembers positions of its own moves them too.
  virtual void Shift(Vec2 offset) {
    MoveBy(offset);
    previous += offset;
  }

  // The pad's menu cursor can hop onto it.
  bool clickable = false;
};

}  // namespace kelvoran
