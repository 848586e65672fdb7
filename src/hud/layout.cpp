#include "hud/layout.h"

#include <algorithm>

#include "assets/sprites.h"

namespace kelvoran {
namespace {

constexpr int kCasesASide = kAbilityCases / 2;
// In button diameters.
constexpr double kMenuStep = 1.1;
// A tip dot's distance from its button and the reach of its presses, at a tip scale of 1.
constexpr double kDotDistance = 165;
constexpr double kDotReach = 100;
// Between a dot's reach and the middle of the next button.
constexpr double kDotClearance = 5;

// From the edge to a case's centre, along its row or column.
double CaseOffset(int number) { return 0.6 + 1.2 * (number % kCasesASide); }

}  // namespace

HudLayout::HudLayout(Vec2 display, double guiScale, bool touchScreen, FilledCases filled)
    : touch(touchScreen), width(display.x), height(display.y), mainScale(guiScale) {
  iconDiameter = touch ? height / 6 : width / 18;
  iconRadius = iconDiameter / 2;
  iconScale = iconDiameter / 100;
  mapIconRadius = iconDiameter;
  healthHeight = 0.35 * iconRadius;
  shieldHeight = 0.7 * iconRadius;

  const double middle = width / 2;
  ulvarinIcon = {middle, height - healthHeight};
  zoomInGUI = {middle - 30, kZoomRow};
  zoomOutGUI = {middle + 30, kZoomRow};
  eclipseText = {middle - 300 * mainScale, 15 * mainScale, middle + 300 * mainScale, 45 * mainScale};

  if (touch) {
    PlaceForFingers(filled);
  } else {
    PlaceForMouse(filled);
  }

  // The dots grow with the GUI scale and the buttons with the window, so at a large scale a dot would take
  // the presses of the next button: on a phone the options button over the modes button, on a desktop the
  // options and save buttons beside the droid's menu. A dot and its reach grow no further than the room.
  const double room = touch ? changeIcon.y - optionsIcon.y : optionsIcon.x - rurivoIcon.x;
  tipScale = std::min(mainScale / 2.5, (room - kDotClearance) / (kDotDistance + kDotReach));
  tipRadius = kDotReach * tipScale;
  tipDist = kDotDistance * tipScale;
}

double ZoomButtonsFoot() { return kZoomRow + std::max(spr_ZoomIn.height, spr_ZoomOut.height) / 2.0; }

Vec2 HudLayout::EntryAt(ModesEntry entry) const {
  return changeIcon - Vec2{0, static_cast<int>(entry) * kMenuStep * iconDiameter};
}

Vec2 HudLayout::EntryAt(DroidCommand command) const {
  return rurivoIcon + Vec2{0, static_cast<int>(command) * kMenuStep * iconDiameter};
}

void HudLayout::PlaceForFingers(FilledCases filled) {
  const double d = iconDiameter;
  const double unit = width / 10.5;
  const double bottomRow = height - 0.5 * d;
  const double secondRow = height - 1.5 * d;

  mapIcon = {filled[0] || filled[1] ? 2.2 * d : 1.2 * d, 1.2 * d};

  const bool lowLeft = filled[3] || filled[4];
  skillsIcon = {lowLeft ? 2 * unit : 1.5 * d, bottomRow};
  armoryIcon = {lowLeft ? 3 * unit : 0.5 * d, bottomRow};
  saveIcon = {lowLeft ? 2 * unit : 0.5 * d, secondRow};
  lootIcon = {2 * unit, bottomRow};

  const bool lowRight = filled[8] || filled[9];
  changeIcon = {width - (lowRight ? 2 * unit : 0.8 * d), bottomRow};
  weaponIcon = {width - (lowRight ? 3 * unit : 1.8 * d), bottomRow};
  optionsIcon = {changeIcon.x, secondRow};

  rurivoIcon = {width - (filled[5] ? 2 * unit : 0.8 * d), 0.6 * d};
  rurivoAsk = {rurivoIcon.x - (filled[5] ? d : 1.3 * d), 0.6 * d};

  for (int number = 0; number < kAbilityCases; ++number) {
    abilityIcon[number] = {number < kCasesASide ? 0.6 * d : width - 0.6 * d, CaseOffset(number) * d};
  }
}

void HudLayout::PlaceForMouse(FilledCases filled) {
  const double d = iconDiameter;
  const double rightThird = 2 * width / 3;
  const double bottomRow = height - 0.6 * d;
  const double secondRow = height - 1.8 * d;

  mapIcon = {1.2 * d, 1.2 * d};
  rurivoIcon = {width - 2 * d, d};
  rurivoAsk = {width - 3 * d, d};
  optionsIcon = {width - d / 2, d / 2};
  saveIcon = {width - d / 2, 1.5 * d};
  lootIcon = {d, secondRow};

  const double leftRow = filled[0] || filled[1] ? secondRow : bottomRow;
  armoryIcon = {0.6 * d, leftRow};
  skillsIcon = {1.8 * d, leftRow};

  const double rightRow = filled[7] || filled[8] ? secondRow : bottomRow;
  weaponIcon = {rightThird + 3 * d, rightRow};
  changeIcon = {rightThird + 4.2 * d, rightRow};

  for (int number = 0; number < kAbilityCases; ++number) {
    abilityIcon[number] = {(number < kCasesASide ? 0 : rightThird) + CaseOffset(number) * d, bottomRow};
  }
}

}  // namespace kelvoran
