#include "core/toolkit/label_room.h"

#include <algorithm>
#include <cmath>

namespace kelvoran {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far the round reaches up and down from its centre over the box's columns: none if it misses them.
double HalfHeightOver(const LabelRoom::Round& round, const Rect& box) {
  const double across = std::max({box.left - round.centre.x, 0.0, round.centre.x - box.right});
  return across < round.radius ? std::sqrt(round.radius * round.radius - across * across) : -1;
}

bool Meets(const LabelRoom::Round& round, const Rect& box) {
  const double reach = HalfHeightOver(round, box);
  return reach > 0 && box.top < round.centre.y + reach && box.bottom > round.centre.y - reach;
}

}  // namespace

Vec2 LabelRoom::Place(Vec2 at, Vec2 size) {
  const Rect asked = Rect::Around(at, size.x, size.y);
  return at + Vec2{0, Place(std::span(&asked, 1))};
}

double LabelRoom::Place(std::span<const Rect> together) { return Place(together, {}, 0); }

double LabelRoom::Place(std::span<const Rect> together, std::span<const Round> outside, double reach) {
  if (together.empty()) return 0;
  const double highest = std::ranges::min(together, {}, &Rect::top).top;
  const double lowest = std::ranges::max(together, {}, &Rect::bottom).bottom;
  const double leftmost = std::ranges::min(together, {}, &Rect::left).left;
  const double rightmost = std::ranges::max(together, {}, &Rect::right).right;
  // Out of sight it is in nobody's way, and brought into sight it would stand far from what it names.
  if (lowest <= bounds_.top || highest >= bounds_.bottom || rightmost <= bounds_.left ||
      leftmost >= bounds_.right)
    return 0;
  // Each shift that sets one of them just above or below one already there, or a round.
  std::vector<double> shifts{0};
  for (const Rect& asked : together) {
    for (const Rect& other : taken_) {
      shifts.push_back(other.top - asked.bottom);
      shifts.push_back(other.bottom - asked.top);
    }
    for (const Round& round : outside) {
      const double half = HalfHeightOver(round, asked);
      if (half <= 0) continue;
      shifts.push_back(round.centre.y - half - asked.bottom);
      shifts.push_back(round.centre.y + half - asked.top);
    }
  }
  std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });
  const auto fits = [&](double shift) {
    const bool inBounds = highest + shift >= bounds_.top && lowest + shift <= bounds_.bottom;
    return (shift == 0 || inBounds) && std::ranges::all_of(together, [&](const Rect& box) {
             return IsFree(box.Moved({0, shift}));
           });
  };
  const auto clear = [&](double shift) {
    return std::abs(shift) <= reach && fits(shift) && std::ranges::none_of(together, [&](const Rect& box) {
             return std::ranges::any_of(outside, [&](const Round& round) {
               return Meets(round, box.Moved({0, shift}));
             });
           });
  };
  auto found = std::ranges::find_if(shifts, clear);
  if (found == shifts.end()) found = std::ranges::find_if(shifts, fits);
  const double shift = found != shifts.end() ? *found : 0;
  for (const Rect& box : together) taken_.push_back(box.Moved({0, shift}));
  return shift;
}

bool LabelRoom::IsFree(const Rect& box) const {
  return std::ranges::none_of(taken_, [&](const Rect& other) { return Overlap(box, other); });
}

}  // namespace kelvoran
