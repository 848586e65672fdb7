#include "core/toolkit/label_room.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace kelvoran {
namespace {

// In the labels' own heights: how far the place that a label keeps may have moved since the last frame, with
// what it stands beside; how much nearer its own a place must be to draw it away from the one it keeps; and
// how far the place it keeps may run over the edge of the bounds, as the view moves on.
constexpr double kSamePlace = 0.5;
constexpr double kClearlyBetter = 1;
constexpr double kEdgeSlack = 0.5;
// How far, in its heights, a label moves beyond what it takes to come out from under a cover.
constexpr double kCoverReach = 2;
// How many frames the view stands still after a pan before the labels under a cover come out: a quarter of a
// second, so that a hand that rests a moment in a drag does not send them out and back.
constexpr int kPanSettles = 6;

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

void LabelRoom::Begin(const Rect& bounds) {
  const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::abs(b); };
  if (!same(bounds.Width(), bounds_.Width()) || !same(bounds.Height(), bounds_.Height()))
    stillFrames_ = kPanSettles;
  else if (bounds.left != bounds_.left || bounds.top != bounds_.top)
    stillFrames_ = 0;
  else
    ++stillFrames_;
  bounds_ = bounds;
  taken_.clear();
  covers_.clear();
  before_ = std::exchange(now_, {});
  turnsBefore_ = std::exchange(turnsNow_, {});
  asked_.reset();
}

Vec2 LabelRoom::Place(Vec2 at, Vec2 size, const void* owner) {
  const Rect asked = Rect::Around(at, size.x, size.y);
  return at + Vec2{0, Place(std::span(&asked, 1), {}, 0, owner)};
}

double LabelRoom::Place(std::span<const Rect> together) { return Place(together, {}, 0); }

double LabelRoom::Place(std::span<const Rect> together, std::span<const Round> outside, double reach,
                        const void* owner) {
  if (together.empty()) return 0;
  const Choice choice =
      SameAsked(together, outside, reach, owner) ? asked_->choice : Find(together, outside, reach, owner);
  asked_.reset();
  if (!choice.inSight) return 0;
  if (owner != nullptr) now_[owner] = choice.shift / together.front().Height();
  for (const Rect& box : together) taken_.push_back(box.Moved({0, choice.shift}));
  return choice.shift;
}

double LabelRoom::Shift(std::span<const Rect> together, std::span<const Round> outside, double reach,
                        const void* owner) const {
  if (together.empty()) return 0;
  const Choice choice = Find(together, outside, reach, owner);
  asked_ = Asked{.together = {together.begin(), together.end()},
                 .outside = {outside.begin(), outside.end()},
                 .reach = reach,
                 .owner = owner,
                 .taken = taken_.size(),
                 .covers = covers_.size(),
                 .choice = choice};
  return choice.shift;
}

bool LabelRoom::SameAsked(std::span<const Rect> together, std::span<const Round> outside, double reach,
                          const void* owner) const {
  // Within a frame labels and covers are only ever added, so the same counts are the same ones.
  if (!asked_ || asked_->owner != owner || asked_->reach != reach || asked_->taken != taken_.size() ||
      asked_->covers != covers_.size())
    return false;
  const auto sameBox = [](const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  const auto sameRound = [](const Round& a, const Round& b) {
    return a.centre == b.centre && a.radius == b.radius;
  };
  return std::ranges::equal(together, asked_->together, sameBox) &&
         std::ranges::equal(outside, asked_->outside, sameRound);
}

LabelRoom::Choice LabelRoom::Find(std::span<const Rect> together, std::span<const Round> outside,
                                  double reach, const void* owner) const {
  const double highest = std::ranges::min(together, {}, &Rect::top).top;
  const double lowest = std::ranges::max(together, {}, &Rect::bottom).bottom;
  const double leftmost = std::ranges::min(together, {}, &Rect::left).left;
  const double rightmost = std::ranges::max(together, {}, &Rect::right).right;
  // Out of sight it is in nobody's way, and brought into sight it would stand far from what it names.
  if (lowest <= bounds_.top || highest >= bounds_.bottom || rightmost <= bounds_.left ||
      leftmost >= bounds_.right)
    return {.inSight = false};
  // Each shift that sets one of them just above or below one already there, a cover or a round.
  std::vector<double> shifts{0};
  for (const Rect& asked : together) {
    for (const std::vector<Rect>* boxes : {&taken_, &covers_}) {
      for (const Rect& other : *boxes) {
        shifts.push_back(other.top - asked.bottom);
        shifts.push_back(other.bottom - asked.top);
      }
    }
    for (const Round& round : outside) {
      const double half = HalfHeightOver(round, asked);
      if (half <= 0) continue;
      shifts.push_back(round.centre.y - half - asked.bottom);
      shifts.push_back(round.centre.y + half - asked.top);
    }
  }
  std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });

  const double height = together.front().Height();
  const auto last = owner != nullptr ? before_.find(owner) : before_.end();
  // While the view pans, a label carried in under a cover stays beneath it, but not one that stood just
  // clear of it and whose place has since drifted up or down a little.
  std::vector<Rect> covers = covers_;
  if (stillFrames_ < kPanSettles && last != before_.end()) {
    const double edge = kSamePlace * height;
    std::erase_if(covers, [&](const Rect& cover) {
      const Rect deep{cover.left, cover.top + edge, cover.right, cover.bottom - edge};
      return std::ranges::any_of(together, [&](const Rect& box) {
        return Overlap(box.Moved({0, last->second * height}), deep);
      });
    });
  }
  const auto offAll = [&](double shift, const std::vector<Rect>& boxes) {
    return std::ranges::all_of(together, [&](const Rect& box) {
      const Rect moved = box.Moved({0, shift});
      return std::ranges::none_of(boxes, [&](const Rect& other) { return Overlap(moved, other); });
    });
  };
  const auto outOfRounds = [&](double shift, double slack) {
    return std::ranges::none_of(together, [&](const Rect& box) {
      return std::ranges::any_of(outside, [&](const Round& round) {
        return Meets({round.centre, round.radius - slack}, box.Moved({0, shift}));
      });
    });
  };
  // As far as it takes to come out from under the covers that it asks to stand beneath, and a little
  // further, past a label or two. Those less than its height away from them in its columns, as the eclipse's
  // banner beneath a button, count with them: it cannot stand between.
  std::vector<bool> under(covers.size());
  for (std::size_t i = 0; i < covers.size(); ++i) under[i] = !offAll(0, std::vector{covers[i]});
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < covers.size(); ++i) {
      if (!under[i]) continue;
      top = std::min(top, covers[i].top);
      bottom = std::max(bottom, covers[i].bottom);
      for (std::size_t j = 0; j < covers.size(); ++j) {
        const Rect& cover = covers[j];
        if (under[j] || cover.left >= rightmost || leftmost >= cover.right) continue;
        if (cover.top < covers[i].bottom + height && covers[i].top - height < cover.bottom)
          under[j] = grew = true;
      }
    }
  }
  double coverReach = kCoverReach * height;
  if (bottom > top) coverReach += bottom - top;
  // The lower the better: 0 off the labels and the covers, and out of the rounds within `within`; 1 off the
  // labels and the covers within a short move, since a long one would part it from what it names; 2 off the
  // labels alone; 3 none of these. `slack` is how far its place may run over the edge of the bounds, and
  // into a round.
  const auto rank = [&](double shift, double within, double slack) {
    const bool inBounds = highest + shift >= bounds_.top - slack && lowest + shift <= bounds_.bottom + slack;
    if ((shift != 0 && !inBounds) || !offAll(shift, taken_)) return 3;
    const double far = std::abs(shift) - slack;
    if (!offAll(shift, covers) || far > coverReach) return 2;
    return far <= within && outOfRounds(shift, slack) ? 0 : 1;
  };
  double shift = 0;
  int shiftRank = 3;
  for (const double each : shifts) {
    const int eachRank = rank(each, reach, 0);
    if (eachRank < shiftRank) shift = each, shiftRank = eachRank;
  }

  if (last != before_.end()) {
    // Where it stood, beside what it stood by then, wherever that has moved since.
    const double before = last->second * height;
    const double within = reach + kClearlyBetter * height;
    const double slack = kEdgeSlack * height;
    std::optional<double> kept;
    for (const double each : shifts) {
      if (rank(each, within, slack) < 3 && (!kept || std::abs(each - before) < std::abs(*kept - before)))
        kept = each;
    }
    // One pushed far off, or under a cover, takes the least move whatever it did before: it has no side worth
    // keeping.
    if (kept && std::abs(*kept - before) <= kSamePlace * height) {
      const int keptRank = rank(*kept, within, slack);
      if (keptRank < shiftRank || (keptRank == shiftRank && keptRank < 2 &&
                                   std::abs(*kept) <= std::abs(shift) + kClearlyBetter * height))
        shift = *kept;
    }
  }
  return {.shift = shift};
}

bool LabelRoom::Clear(std::span<const Rect> together, std::span<const Round> outside, bool underCovers,
                      double slack) const {
  return std::ranges::all_of(together, [&](const Rect& box) {
    const bool inBounds = box.left >= bounds_.left - slack && box.right <= bounds_.right + slack &&
                          box.top >= bounds_.top - slack && box.bottom <= bounds_.bottom + slack;
    const auto meets = [&](const Rect& other) { return Overlap(box, other); };
    return inBounds && std::ranges::none_of(taken_, meets) &&
           (underCovers || std::ranges::none_of(covers_, meets)) &&
           std::ranges::none_of(outside, [&](const Round& round) { return Meets(round, box); });
  });
}

void LabelRoom::Keep(std::span<const Rect> together, double turn, const void* owner) {
  if (owner != nullptr) {
    now_[owner] = 0;
    if (turn != 0) turnsNow_[owner] = turn;
  }
  taken_.insert(taken_.end(), together.begin(), together.end());
}

double LabelRoom::TurnBefore(const void* owner) const {
  const auto last = turnsBefore_.find(owner);
  return last != turnsBefore_.end() ? last->second : 0;
}

bool LabelRoom::Panning() const { return stillFrames_ < kPanSettles; }

}  // namespace kelvoran
