#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// Over whatever the level draws on the screen, and under the panels. The title's veils cover its slots.
inline constexpr double kSlotDepth = -1e6;
inline constexpr double kTitleDepth = kSlotDepth - 1;

// How far the links beside the list reach in from the display's edge, at scale 1.
inline constexpr double kSideColumnWidth = 350;

// The measures of the title, and the face that the slots and the choice of permanent death share.
struct TitleLayout {
  TitleLayout() = default;
  TitleLayout(Vec2 display, double scale);

  void DrawFace(Canvas& canvas, Vec2 centre, Color color) const;
  bool OnFace(Vec2 point, Vec2 centre) const;
  // The "i" to the right of a face.
  void DrawInfoDot(Canvas& canvas, Vec2 faceCentre) const;
  bool OnInfoDot(Vec2 point, Vec2 faceCentre) const;
  // The options gear in the top right corner, and the foot of its picture.
  Vec2 GearAt() const { return {w - 50 * s, 50 * s}; }
  double GearFoot() const;

  // The display's size and the GUI scale.
  double w = 0;
  double h = 0;
  double s = 1;
  // A face's size, and the step from one slot to the next.
  double bH = 0;
  double bW = 0;
  double yStep = 0;
  // The scale of the icons and links on either side of the list: the GUI scale, unless they would then reach
  // into the list's column, which scrolls past them and must take its taps.
  double side = 1;
};

// The title's fades go through white.
void DrawVeil(Canvas& canvas, double opacity);

}  // namespace kelvoran
