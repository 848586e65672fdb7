#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Instance;

// The instances of one class list by where they stand, in square cells, for the questions that only a
// neighbourhood can answer in a large crowd. It is laid anew from everyone's place once a frame, and between
// two questions it follows those that MoveTo or SetScale moved, so an instance is found where it is as long
// as it is moved that way and does not outgrow a cell during the frame. Builds with assertions check that.
class PlaceIndex {
 public:
  // No point of an instance's body is further from its centre than its half-width and half-height together.
  static double Reach(const Instance& instance);

  // The places in the list of the instances in play whose centre lies within their reach of the area, and
  // perhaps of a few more, in creation order. The reach is taken `stretch` times (at least once), for a
  // question that counts the others' sizes more than once. The index is laid anew whenever `epoch` changes:
  // in between, the list only grows at its end, and `moves` only grows. The answer lasts until the next
  // question.
  const std::vector<std::uint32_t>& Around(const std::vector<Instance*>& list, std::uint64_t epoch,
                                           const std::vector<Instance*>& moves, Rect area,
                                           double stretch = 1);

 private:
  struct Entry {
    double x = 0;
    double y = 0;
    std::uint64_t cell = 0;
    // Too large, or at no number: met by every question.
    bool everywhere = false;
  };

  void Refresh(const std::vector<Instance*>& list, std::uint64_t epoch, const std::vector<Instance*>& moves);
  void Place(std::uint32_t index, const Instance& instance);
  void Lift(std::uint32_t index);
  void Check(const std::vector<Instance*>& list) const;

  std::uint64_t epoch_ = ~std::uint64_t{0};
  std::size_t movesSeen_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<const Instance*, std::uint32_t> indexOf_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> everywhere_;
  std::vector<std::uint32_t> found_;
  std::vector<std::uint64_t> marks_;
};

}  // namespace engine
