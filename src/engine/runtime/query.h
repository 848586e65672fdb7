#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/runtime/instance.h"

namespace engine {

// A walk over a crowd reads the first line of each instance, and those of a large crowd lie scattered beyond
// the caches. So a walk asks for the line of the instance so many places on while it handles this one, and
// the memory brings it meanwhile.
constexpr std::size_t kWalkAhead = 8;

inline void Foresee(const Instance& instance) { __builtin_prefetch(&instance); }

// Drops those removed from a list of instances, or of their owners, keeping the others in order, as
// std::erase_if does.
template <class List>
void EraseRemoved(List& list) {
  const std::size_t size = list.size();
  std::size_t kept = 0;
  for (std::size_t index = 0; index < size; ++index) {
    if (index + kWalkAhead < size) Foresee(*list[index + kWalkAhead]);
    if (list[index]->IsRemoved()) continue;
    if (kept != index) list[kept] = std::move(list[index]);
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// The instances of a class and its descendants that are in play, in creation order. Instances may come and
// go during the walk: one that has left play is passed over, and one made after the walk began is not met.
template <class T>
class Query {
 public:
  using List = std::vector<Instance*>;

  class Iterator {
   public:
    Iterator(const List& list, std::size_t index, std::size_t end) : list_(&list), index_(index), end_(end) {
      SkipAbsent();
    }
    T& operator*() const { return *static_cast<T*>((*list_)[index_]); }
    Iterator& operator++() {
      ++index_;
      SkipAbsent();
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    void SkipAbsent() {
      while (index_ < end_ && !(*list_)[index_]->IsInPlay()) ++index_;
      if (index_ + kWalkAhead < end_) Foresee(*(*list_)[index_ + kWalkAhead]);
    }

    const List* list_;
    std::size_t index_;
    std::size_t end_;
  };

  explicit Query(const List& list) : list_(list), end_(list.size()) {}

  Iterator begin() const { return {list_, 0, end_}; }
  Iterator end() const { return {list_, end_, end_}; }

 private:
  const List& list_;
  std::size_t end_;
};

}  // namespace engine
