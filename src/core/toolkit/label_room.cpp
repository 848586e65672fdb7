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
  std::vector<double> shifts{0};
  for (const Rect& other : taken_) {
    shifts.push_back(other.top - asked.bottom);
    shifts.push_back(other.bottom - asked.top);
  }
  std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });
  for (const double shift : shifts) {
    const Rect moved = asked.Moved({0, shift});
    const bool inBounds = moved.top >= bounds_.top && moved.bottom <= bounds_.bottom;
    if ((shift != 0 && !inBounds) || !IsFree(moved)) continue;
    taken_.push_back(moved);
    return at + Vec2{0, shift};
  }
  taken_.push_back(asked);
  return at;
}

bool LabelRoom::IsFree(const Rect& box) const {
  return std::ranges::none_of(taken_, [&](const Rect& other) { return Overlap(box, other); });
}

}  // namespace kelvoran
