#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace kelvoran {

// What makes a screen hard to read or to use.
struct LayoutFault {
  enum class Kind {
    // Two texts on each other.
    Overlapping,
    // A text or a button's face that runs over the display's edge.
    CutOff,
    // A button whose middle, or the picture that a player presses, lies under a button drawn after it, which
    // takes its presses.
    Covered,
    // A text under the face of a button drawn after it.
    Hidden,
    // The faces of two buttons on each other.
    Crowded,
  };

  Kind kind;
  std::string what;
  // In display units: the one at fault first.
  std::vector<engine::Rect> boxes;
};

struct LayoutRules {
  engine::Vec2 display;
  bool buttonsCovered = false;
  // Faces of buttons alike in size apart from each other.
  bool facesApart = false;
  // Texts neither under a button drawn after them nor laid across one.
  bool textsClearOfFaces = false;
};

// Texts are compared only with those under the same panels, since a panel hides the screen beneath it, and
// passing effects not at all. Texts of the world are compared only with each other, and the edge of the view
// does not cut them off. A text that scrolls runs past the top and the bottom.
std::vector<LayoutFault> FindLayoutFaults(const std::vector<SeenText>& texts,
                                          const std::vector<SeenButton>& buttons, const LayoutRules& rules);

}  // namespace kelvoran
