#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Instance;

// One list of instances for each class that was ever asked for, so that no query has to test its elements.
// A list keeps its address for good, and between sweeps it only grows.
class ClassIndex {
 public:
  using Test = bool (*)(const Instance&);
  using List = std::vector<Instance*>;

  const List& ListOf(Test test);
  // In creation order.
  void Add(Instance& instance);
  void DropRemoved();
  void Clear();
  // Changes whenever a list may have lost instances or been reordered.
  std::uint64_t Generation() const { return generation_; }

 private:
  List everyone_;
  std::uint64_t generation_ = 0;
  std::unordered_map<Test, List> lists_;
  // The lists that an instance of each concrete class joins.
  std::unordered_map<const std::type_info*, std::vector<List*>> memberships_;
};

}  // namespace engine
