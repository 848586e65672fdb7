/*
 * Keeps one list per test, filled on first request from everyone present and extended by Add. Add
 * runs the tests once per concrete class and remembers which lists it joins, so a test must depend
 * on the class alone.
 */
#include "engine/runtime/class_index.h"

#include "engine/runtime/instance.h"
#include "engine/runtime/query.h"

namespace engine {

const ClassIndex::List& ClassIndex::ListOf(Test test) {
  const auto [entry, isNew] = lists_.try_emplace(test);
  if (isNew) {
    // The remembered memberships lack the new list, so each class is tested afresh at its next
    // Add.
    memberships_.clear();
    for (Instance* instance : everyone_) {
      if (test(*instance)) entry->second.push_back(instance);
    }
  }
  return entry->second;
}

void ClassIndex::Add(Instance& instance) {
  const auto [entry, isNew] = memberships_.try_emplace(&typeid(instance));
  if (isNew) {
    for (auto& [test, list] : lists_) {
      if (test(instance)) entry->second.push_back(&list);
    }
  }
  everyone_.push_back(&instance);
  for (List* list : entry->second) list->push_back(&instance);
}

void ClassIndex::DropRemoved() {
  ++generation_;
  EraseRemoved(everyone_);
  for (auto& [test, list] : lists_) EraseRemoved(list);
}

void ClassIndex::Clear() {
  ++generation_;
  everyone_.clear();
  for (auto& [test, list] : lists_) list.clear();
}

}  // namespace engine
