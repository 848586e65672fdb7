#pragma once

#include <span>
#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

// Keeps labels off each other. Each stands where it asks to, unless that lies on one set before it or on
// something blocked: then it moves up or down by the least that clears them, and stays inside the bounds.
// A label that cannot be cleared keeps its own place, and so does one that asks to stand wholly outside the
// bounds, where nobody sees it. Labels that keep together, as a stack, move as one.
//
//   LabelRoom room(screen);
//   room.Block(radar);
//   DrawTextBorder(canvas, room.Place(at, MeasureText(label, look)), label, look);
class LabelRoom {
 public:
  explicit LabelRoom(const Rect& bounds) : bounds_(bounds) {}

  void Block(const Rect& box) { taken_.push_back(box); }
  // Gives the centre at which a label of that size is to be drawn, and keeps its room.
  Vec2 Place(Vec2 at, Vec2 size);
  // Gives how far down (up, if negative) the labels in those boxes are to be drawn, and keeps their room.
  double Place(std::span<const Rect> together);

  // The inside of a circle, such as another body's ring.
  struct Round {
    Vec2 centre;
    double radius = 0;
  };
  // The same, out of those rounds too where a move of no more than `reach` sets them there as well.
  double Place(std::span<const Rect> together, std::span<const Round> outside, double reach);

 private:
  bool IsFree(const Rect& box) const;

  Rect bounds_;
  std::vector<Rect> taken_;
};

}  // namespace kelvoran
