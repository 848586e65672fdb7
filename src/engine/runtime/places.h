#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Instance;

// The instances of one class list by where they stand, in square cells, for the questions that only a
// neighbourhood can answer in a large crowd. It is brought up to date at every question: it compares each
// instance with where it stood last time, so whatever moved it, by motion, by a push or by a wrap of the
// whole room, it is found where it is now.
class PlaceIndex {
 public:
  // No point of an instance's body is further from its centre than its half-width and half-height together.
  static double Reach(const Instance& instance);

  // The places in the list of the instances in play whose centre lies within their reach of the area, and
  // perhaps of a few more, in creation order. `generation` tells when the list was rebuilt: between two
  // changes of it the list only grows at its end. The answer lasts until the next question.
  const std::vector<std::uint32_t>& Around(const std::vector<Instance*>& list, std::uint64_t generation,
                                           Rect area);

 private:
  struct Entry {
    double x = 0;
    double y = 0;
    double reach = 0;
    std::uint64_t cell = 0;
    // Too large or not at a number: met by every question.
    bool everywhere = false;
  };

  void Refresh(const std::vector<Instance*>& list, std::uint64_t generation);
  void Place(std::uint32_t index, const Instance& instance);
  void Lift(std::uint32_t index);

  std::uint64_t generation_ = ~std::uint64_t{0};
  std::vector<Entry> entries_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> everywhere_;
  std::vector<std::uint32_t> found_;
};

}  // namespace engine
