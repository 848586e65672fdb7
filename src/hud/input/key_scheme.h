#pragma once

namespace kelvoran {

class Buttons;
class WorldTaps;
struct Cockpit;

// Play by keys and mouse. The keys move, the left button fires toward the pointer or presses the HUD, and the
// right button taps the world.
class KeyScheme {
 public:
  void Step(const Cockpit& cockpit, Buttons& buttons, WorldTaps& worldTaps);

 private:
  void ReadLeftButton(const Cockpit& cockpit, Buttons& buttons);

  // This press is a shot. It stays one over the HUD, so that ceasing fire never presses a button.
  bool firing_ = false;
};

}  // namespace kelvoran
