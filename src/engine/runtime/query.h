#pragma once

#include <cstddef>
#include <vector>

#include "engine/runtime/instance.h"

namespace engine {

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
