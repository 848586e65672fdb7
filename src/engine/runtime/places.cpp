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

std::int64_t CellOf(double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / kCell)); }

std::uint64_t CellKey(std::int64_t column, std::int64_t row) {
  return (static_cast<std::uint64_t>(column) << 32) ^ (static_cast<std::uint64_t>(row) & 0xffffffffu);
}

bool IsNumbered(double x, double y) {
  return std::abs(x) < kCell * kCellRange && std::abs(y) < kCell * kCellRange;
}

}  // namespace

double PlaceIndex::Reach(const Instance& instance) { return instance.HalfWidth() + instance.HalfHeight(); }

void PlaceIndex::Lift(std::uint32_t index) {
  const Entry& entry = entries_[index];
  if (entry.everywhere) {
    everywhere_.erase(std::find(everywhere_.begin(), everywhere_.end(), index));
    return;
  }
  // Empty cells go, so that a crowd on the move leaves no trail of them.
  const auto cell = cells_.find(entry.cell);
  std::erase(cell->second, index);
  if (cell->second.empty()) cells_.erase(cell);
}

void PlaceIndex::Place(std::uint32_t index, const Instance& instance) {
  Entry& entry = entries_[index];
  entry.x = instance.x;
  entry.y = instance.y;
  entry.everywhere = !IsNumbered(entry.x, entry.y) || !(Reach(instance) <= kLargestPlaced);
  if (entry.everywhere) {
    everywhere_.push_back(index);
  } else {
    entry.cell = CellKey(CellOf(entry.x), CellOf(entry.y));
    cells_[entry.cell].push_back(index);
  }
}

void PlaceIndex::Refresh(const std::vector<Instance*>& list, std::uint64_t epoch,
                         const std::vector<Instance*>& moves) {
  if (epoch != epoch_ || list.size() < entries_.size()) {
    epoch_ = epoch;
    entries_.clear();
    indexOf_.clear();
    cells_.clear();
    everywhere_.clear();
    movesSeen_ = moves.size();
  }
  for (; movesSeen_ < moves.size(); ++movesSeen_) {
    const auto known = indexOf_.find(moves[movesSeen_]);
    if (known == indexOf_.end()) continue;
    const std::uint32_t index = known->second;
    const Instance& instance = *list[index];
    const Entry& entry = entries_[index];
    const bool sameCell = !entry.everywhere && IsNumbered(instance.x, instance.y) &&
                          Reach(instance) <= kLargestPlaced &&
                          CellKey(CellOf(instance.x), CellOf(instance.y)) == entry.cell;
    if (sameCell) {
      entries_[index].x = instance.x;
      entries_[index].y = instance.y;
      continue;
    }
    Lift(index);
    Place(index, instance);
  }
  const auto placed = static_cast<std::uint32_t>(entries_.size());
  entries_.resize(list.size());
  for (auto index = placed; index < list.size(); ++index) {
    indexOf_.emplace(list[index], index);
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
    assert(!numbered || (instance.x == entry.x && instance.y == entry.y) ||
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
  const double columns = std::floor(grown.right / kCell) - std::floor(grown.left / kCell) + 1;
  const double rows = std::floor(grown.bottom / kCell) - std::floor(grown.top / kCell) + 1;
  // A cell costs a look-up, a body in the list a comparison or two.
  if (!bounded || !(8 * columns * rows <= static_cast<double>(entries_.size()))) {
    for (std::uint32_t index = 0; index < entries_.size(); ++index) {
      const Entry& entry = entries_[index];
      // Where the index has it tells without a look at the body whether it can be near.
      const bool far =
          bounded && !entry.everywhere &&
          (entry.x < grown.left || entry.x > grown.right || entry.y < grown.top || entry.y > grown.bottom);
      if (!far && isNear(index)) found_.push_back(index);
    }
    return found_;
  }
  // Marked, then read in order: creation order without a sort.
  marks_.assign((entries_.size() + 63) / 64, 0);
  const auto mark = [&](std::uint32_t index) { marks_[index / 64] |= std::uint64_t{1} << (index % 64); };
  for (auto column = CellOf(grown.left); column <= CellOf(grown.right); ++column) {
    for (auto row = CellOf(grown.top); row <= CellOf(grown.bottom); ++row) {
      const auto cell = cells_.find(CellKey(column, row));
      if (cell == cells_.end()) continue;
      for (const std::uint32_t index : cell->second) {
        // Where the index has it rules out, without a look at the body, those of the cell beyond any reach.
        const Entry& entry = entries_[index];
        const bool far =
            entry.x < grown.left || entry.x > grown.right || entry.y < grown.top || entry.y > grown.bottom;
        if (!far && isNear(index)) mark(index);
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
