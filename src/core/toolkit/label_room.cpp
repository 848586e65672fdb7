#include "core/toolkit/label_room.h"

#include <algorithm>
#include <cmath>

namespace kelvoran {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Vec2 LabelRoom::Place(Vec2 at, Vec2 size) {
  const Rect asked = Rect::Around(at, size.x, size.y);
  return at + Vec2{0, Place(std::span(&asked, 1))};
}

double LabelRoom::Place(std::span<const Rect> together) {
  if (together.empty()) return 0;
  const double highest = std::ranges::min(together, {}, &Rect::top).top;
  const double lowest = std::ranges::max(together, {}, &Rect::bottom).bottom;
  const double leftmost = std::ranges::min(together, {}, &Rect::left).left;
  const double rightmost = std::ranges::max(together, {}, &Rect::right).right;
  // Out of sight it is in nobody's way, and brought into sight it would stand far from what it names.
  if (lowest <= bounds_.top || highest >= bounds_.bottom || rightmost <= bounds_.left ||
      leftmost >= bounds_.right)
    return 0;
  // Each shift that sets one of them just above or below one already there.
  std::vector<double> shifts{0};
  for (const Rect& other : taken_) {
    for (const Rect& asked : together) {
      shifts.push_back(other.top - asked.bottom);
      shifts.push_back(other.bottom - asked.top);
    }
  }
  std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });
  const auto fits = [&](double shift) {
    const bool inBounds = highest + shift >= bounds_.top && lowest + shift <= bounds_.bottom;
    return (shift == 0 || inBounds) && std::ranges::all_of(together, [&](const Rect& box) {
             return IsFree(box.Moved({0, shift}));
           });
  };
  const auto found = std::ranges::find_if(shifts, fits);
  const double shift = found != shifts.end() ? *found : 0;
  for (const Rect& box : together) taken_.push_back(box.Moved({0, shift}));
  return shift;
}

bool LabelRoom::IsFree(const Rect& box) const {
  return std::ranges::none_of(taken_, [&](const Rect& other) { return Overlap(box, other); });
}

}  // namespace kelvoran
