#include "engine/runtime/places.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/instance.h"

namespace engine {
namespace {

// Wider than nearly every body, so that a body is looked for only in the cells that its centre could share
// with the area grown by this much.
constexpr double kCell = 256;
// Added to every reach, so that no rounding in a caller's exact test can reach a body that is left out.
constexpr double kSlack = 1;
// Cells are numbered from this far off in each direction, far beyond any room.
constexpr double kCellRange = 1 << 30;

std::int64_t CellOf(double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / kCell)); }

std::uint64_t CellKey(std::int64_t column, std::int64_t row) {
  return (static_cast<std::uint64_t>(column) << 32) ^ (static_cast<std::uint64_t>(row) & 0xffffffffu);
}

bool IsPlaceable(double x, double y, double reach) {
  return std::abs(x) < kCell * kCellRange && std::abs(y) < kCell * kCellRange && reach + kSlack <= kCell;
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
  entry.reach = Reach(instance);
  entry.everywhere = !IsPlaceable(entry.x, entry.y, entry.reach);
  if (entry.everywhere) {
    everywhere_.push_back(index);
  } else {
    entry.cell = CellKey(CellOf(entry.x), CellOf(entry.y));
    cells_[entry.cell].push_back(index);
  }
}

void PlaceIndex::Refresh(const std::vector<Instance*>& list, std::uint64_t generation) {
  if (generation != generation_ || list.size() < entries_.size()) {
    generation_ = generation;
    entries_.clear();
    cells_.clear();
    everywhere_.clear();
  }
  const auto known = static_cast<std::uint32_t>(entries_.size());
  for (std::uint32_t index = 0; index < known; ++index) {
    const Instance& instance = *list[index];
    const Entry& entry = entries_[index];
    if (instance.x == entry.x && instance.y == entry.y && Reach(instance) == entry.reach) continue;
    Lift(index);
    Place(index, instance);
  }
  entries_.resize(list.size());
  for (auto index = known; index < list.size(); ++index) Place(index, *list[index]);
}

const std::vector<std::uint32_t>& PlaceIndex::Around(const std::vector<Instance*>& list,
                                                     std::uint64_t generation, Rect area) {
  Refresh(list, generation);
  found_.clear();
  const Rect grown = area.Grown(kCell);
  const bool bounded = IsPlaceable(grown.left, grown.top, 0) && IsPlaceable(grown.right, grown.bottom, 0);
  const double columns = std::floor(grown.right / kCell) - std::floor(grown.left / kCell) + 1;
  const double rows = std::floor(grown.bottom / kCell) - std::floor(grown.top / kCell) + 1;
  if (!bounded || !(columns * rows <= static_cast<double>(cells_.size()))) {
    // An area of more cells than there are filled ones: every body is as quickly tried.
    for (std::uint32_t index = 0; index < entries_.size(); ++index) {
      if (list[index]->IsInPlay()) found_.push_back(index);
    }
    return found_;
  }
  for (auto column = CellOf(grown.left); column <= CellOf(grown.right); ++column) {
    for (auto row = CellOf(grown.top); row <= CellOf(grown.bottom); ++row) {
      const auto cell = cells_.find(CellKey(column, row));
      if (cell == cells_.end()) continue;
      for (const std::uint32_t index : cell->second) {
        const Entry& entry = entries_[index];
        const double reach = entry.reach + kSlack;
        const bool near = entry.x + reach >= area.left && entry.x - reach <= area.right &&
                          entry.y + reach >= area.top && entry.y - reach <= area.bottom;
        if (near && list[index]->IsInPlay()) found_.push_back(index);
      }
    }
  }
  for (const std::uint32_t index : everywhere_) {
    if (list[index]->IsInPlay()) found_.push_back(index);
  }
  std::sort(found_.begin(), found_.end());
  return found_;
}

}  // namespace engine
