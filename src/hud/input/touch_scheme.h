#pragma once

#include <array>
#include <optional>

#include "core/vocabulary.h"

namespace kelvoran {

class Buttons;
class WorldTaps;
struct Cockpit;

// Play by fingers. One that is dragged becomes a stick where it came down: on the left half it moves, on the
// right half it aims and fires. One that is lifted without having become a stick is a tap.
class TouchScheme {
 public:
  void Step(const Cockpit& cockpit, Buttons& buttons, WorldTaps& worldTaps);
  void Draw(Canvas& canvas) const;

 private:
  static constexpr int kFingers = 3;

  struct Stick {
    int device = 0;
    Vec2 origin;
    // How far it is pushed.
    double dist = 0;
  };

  void Follow(const Cockpit& cockpit, int finger, Vec2 at);
  void TakeStick(int finger, Vec2 origin, double dist);
  // Says whether the finger held a stick.
  bool LetGo(const Cockpit& cockpit, int finger);

  // Where each finger came down.
  std::array<std::optional<Vec2>, kFingers> firstPos;
  std::optional<Stick> leftAnal;
  std::optional<Stick> rightAnal;
};

}  // namespace kelvoran
