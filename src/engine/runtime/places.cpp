#include "engine/runtime/places.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "engine/runtime/instance.h"

namespace engine {
namespace {

// Wider than nearly every body, so that a body is looked for only in the cells that its centre could share
// with the area grown by this much.
constexpr double kCell = 512;
// A body is placed in a cell only while its reach is under this, so that it may grow a little within a frame.
constexpr double kLargestPlaced = 0.75 * kCell;
// Added to every reach, so that no rounding in a caller's exact test can reach a body that is left out.
constexpr double kSlack = 1;
// Cells are numbered from this far off in each direction, far beyond any room.
constexpr double kCellRange = 1 << 30;

bool IsNumbered(double x, double y) {
  return std::abs(x) < kCell * kCellRange && std::abs(y) < kCell * kCellRange;
}

// Of a numbered coordinate: the floor of its cell, without a call to the library.
std::int64_t CellOf(double coordinate) {
  const double cells = coordinate / kCell;
  const auto whole = static_cast<std::int64_t>(cells);
  return whole - static_cast<std::int64_t>(cells < static_cast<double>(whole));
}

std::uint64_t CellKey(std::int64_t column, std::int64_t row) {
  return (static_cast<std::uint64_t>(column) << 32) ^ (static_cast<std::uint64_t>(row) & 0xffffffffu);
}

// The high bits of a well mixed number, for a table of 2^bits places.
std::size_t Spread(std::uint64_t key, std::size_t places) {
  key ^= key >> 31;
  key *= 0xbf58476d1ce4e5b9u;
  key ^= key >> 29;
  return static_cast<std::size_t>((key * 0x94d049bb133111ebu) >> (64 - std::countr_zero(places)));
}

}  // namespace

double PlaceIndex::Reach(const Instance& instance) { return instance.HalfWidth() + instance.HalfHeight(); }

std::size_t PlaceIndex::Bucket(std::uint64_t cell) const { return Spread(cell, heads_.size()); }

void PlaceIndex::Know(const Instance* instance, std::uint32_t index) {
  const std::size_t mask = known_.size() - 1;
  std::size_t place = Spread(std::bit_cast<std::uintptr_t>(instance), known_.size());
  while (known_[place].instance != nullptr) place = (place + 1) & mask;
  known_[place] = {instance, index};
}

std::uint32_t PlaceIndex::IndexOf(const Instance* instance) const {
  const std::size_t mask = known_.size() - 1;
  for (std::size_t place = Spread(std::bit_cast<std::uintptr_t>(instance), known_.size());
       known_[place].instance != nullptr; place = (place + 1) & mask) {
    if (known_[place].instance == instance) return known_[place].index;
  }
  return kNone;
}

void PlaceIndex::Lift(std::uint32_t index) {
  const Entry& entry = entries_[index];
  if (entry.everywhere) {
    everywhere_.erase(std::find(everywhere_.begin(), everywhere_.end(), index));
    return;
  }
  const std::uint32_t next = next_[index];
  if (entry.previous != kNone) {
    next_[entry.previous] = next;
  } else {
    Head(entry.cell) = next;
  }
  if (next != kNone) entries_[next].previous = entry.previous;
}

void PlaceIndex::Place(std::uint32_t index, const Instance& instance) {
  Entry& entry = entries_[index];
  spots_[index] = {instance.x, instance.y};
  entry.everywhere = !IsNumbered(instance.x, instance.y) || !(Reach(instance) <= kLargestPlaced);
  if (entry.everywhere) {
    everywhere_.push_back(index);
    return;
  }
  entry.cell = CellKey(CellOf(instance.x), CellOf(instance.y));
  std::uint32_t& head = Head(entry.cell);
  entry.previous = kNone;
  next_[index] = head;
  if (head != kNone) entries_[head].previous = index;
  head = index;
}

void PlaceIndex::Lay(const std::vector<Instance*>& list) {
  const std::size_t places = std::bit_ceil(std::max<std::size_t>(64, 2 * list.size()));
  heads_.assign(places, kNone);
  known_.assign(places, {});
  everywhere_.clear();
  entries_.assign(list.size(), {});
  spots_.assign(list.size(), {});
  next_.assign(list.size(), kNone);
  for (std::uint32_t index = 0; index < list.size(); ++index) {
    Know(list[index], index);
    Place(index, *list[index]);
  }
}

void PlaceIndex::Refresh(const std::vector<Instance*>& list, std::uint64_t epoch,
                         const std::vector<Instance*>& moves) {
  if (epoch != epoch_ || list.size() < entries_.size()) {
    epoch_ = epoch;
    movesSeen_ = moves.size();
    Lay(list);
    return;
  }
  for (; movesSeen_ < moves.size(); ++movesSeen_) {
    const std::uint32_t index = IndexOf(moves[movesSeen_]);
    if (index == kNone) continue;
    const Instance& instance = *list[index];
    Entry& entry = entries_[index];
    const bool sameCell = !entry.everywhere && IsNumbered(instance.x, instance.y) &&
                          Reach(instance) <= kLargestPlaced &&
                          CellKey(CellOf(instance.x), CellOf(instance.y)) == entry.cell;
    if (sameCell) {
      spots_[index] = {instance.x, instance.y};
      continue;
    }
    Lift(index);
    Place(index, instance);
  }
  const auto placed = static_cast<std::uint32_t>(entries_.size());
  if (list.size() == placed) return;
  entries_.resize(list.size());
  spots_.resize(list.size());
  next_.resize(list.size(), kNone);
  if (2 * list.size() > known_.size()) {
    known_.assign(std::bit_ceil(4 * list.size()), {});
    for (std::uint32_t index = 0; index < placed; ++index) Know(list[index], index);
  }
  for (auto index = placed; index < list.size(); ++index) {
    Know(list[index], index);
    Place(index, *list[index]);
  }
}

// Whether everyone is where the index has them, and fits the cell where it was placed.
void PlaceIndex::Check([[maybe_unused]] const std::vector<Instance*>& list) const {
#ifndef NDEBUG
  for (std::uint32_t index = 0; index < entries_.size(); ++index) {
    const Instance& instance = *list[index];
    const Entry& entry = entries_[index];
    const bool numbered = IsNumbered(instance.x, instance.y);
    assert(!numbered || (instance.x == spots_[index].x && instance.y == spots_[index].y) ||
           !"an instance was moved without MoveTo");
    assert(entry.everywhere || Reach(instance) + kSlack <= kCell ||
           !"an instance outgrew its cell in a frame");
  }
#endif
}

const std::vector<std::uint32_t>& PlaceIndex::Around(const std::vector<Instance*>& list, std::uint64_t epoch,
                                                     const std::vector<Instance*>& moves, Rect area,
                                                     double stretch) {
  Refresh(list, epoch, moves);
  Check(list);
  stretch = std::max(stretch, 1.0);
  // An area at no number (a question from a body at none) takes everyone, as the caller's tests may.
  const bool numbered = !std::isnan(area.left + area.right + area.top + area.bottom);
  const auto isNear = [&](std::uint32_t index) {
    const Instance& instance = *list[index];
    const double reach = stretch * Reach(instance) + kSlack;
    // Asked as "is it far?", so that a body or an area at no number is near.
    const bool far = numbered && (instance.x + reach < area.left || instance.x - reach > area.right ||
                                  instance.y + reach < area.top || instance.y - reach > area.bottom);
    return !far && instance.IsInPlay();
  };
  found_.clear();
  // A placed body reaches less than a cell: its centre lies within that many cells of the area.
  const Rect grown = area.Grown(stretch * kCell);
  const bool bounded = IsNumbered(grown.left, grown.top) && IsNumbered(grown.right, grown.bottom);
  const auto far = [&](const Spot& spot) {
    return spot.x < grown.left || spot.x > grown.right || spot.y < grown.top || spot.y > grown.bottom;
  };
  // A cell costs a look-up, a body in the list a comparison or two.
  const auto cells = [&] {
    return static_cast<double>(CellOf(grown.right) - CellOf(grown.left) + 1) *
           static_cast<double>(CellOf(grown.bottom) - CellOf(grown.top) + 1);
  };
  if (!bounded || !(8 * cells() <= static_cast<double>(entries_.size()))) {
    for (std::uint32_t index = 0; index < entries_.size(); ++index) {
      // Where the index has it tells without a look at the body whether it can be near.
      if (!(bounded && !entries_[index].everywhere && far(spots_[index])) && isNear(index))
        found_.push_back(index);
    }
    return found_;
  }
  // Marked, then read in order: creation order without a sort.
  marks_.assign((entries_.size() + 63) / 64, 0);
  const auto mark = [&](std::uint32_t index) { marks_[index / 64] |= std::uint64_t{1} << (index % 64); };
  for (auto column = CellOf(grown.left); column <= CellOf(grown.right); ++column) {
    for (auto row = CellOf(grown.top); row <= CellOf(grown.bottom); ++row) {
      // Where the index has it rules out, without a look at the body, those of the bucket beyond any reach.
      for (auto index = Head(CellKey(column, row)); index != kNone; index = next_[index]) {
        if (!far(spots_[index]) && isNear(index)) mark(index);
      }
    }
  }
  for (const std::uint32_t index : everywhere_) {
    if (list[index]->IsInPlay()) mark(index);
  }
  for (std::uint32_t word = 0; word < marks_.size(); ++word) {
    for (std::uint64_t bits = marks_[word]; bits != 0; bits &= bits - 1) {
      found_.push_back(word * 64 + static_cast<std::uint32_t>(std::countr_zero(bits)));
    }
  }
  return found_;
}

}  // namespace engine
