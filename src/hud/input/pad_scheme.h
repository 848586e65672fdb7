#pragma once

namespace kelvoran {

struct Cockpit;

// Play by pad, through the button map of the settings. The left stick moves and the right one aims and fires.
// What the pad has no button for is left to the pointer.
class PadScheme {
 public:
  // Says whether the pad was used, in which case this frame is the pad's alone.
  bool GamepadGUIcontrols(const Cockpit& cockpit);

 private:
  // Each says whether it acted.
  bool ReadSticks(const Cockpit& cockpit) const;
  bool FireAbilities(const Cockpit& cockpit);

  bool wasUsingGamepad = false;
  // Five buttons serve ten cases: 0 is the first five that are filled, 1 the rest.
  int abilitySet = 0;
};

}  // namespace kelvoran
