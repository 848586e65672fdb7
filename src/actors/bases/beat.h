#pragma once

namespace kelvoran {

// Rations something that would otherwise happen every frame: the first tick lets it through, and the next
// `rest` ticks do not.
class Beat {
 public:
  explicit constexpr Beat(int rest) : rest_(rest) {}

  bool Tick() {
    const bool due = left_ == 0;
    left_ = due ? rest_ : left_ - 1;
    return due;
  }

 private:
  int rest_;
  int left_ = 0;
};

}  // namespace kelvoran
