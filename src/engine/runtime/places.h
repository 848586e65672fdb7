#pragma once

#include <cstdint>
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
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  // A cell's bodies are chained through their entries, from the head of the cell's bucket. Cells share
  // buckets now and then, which costs a few more looks but changes no answer. A question walks the chains
  // and reads where each body stands, so those lie apart from the rest, densely, in spots_ and next_.
  struct Spot {
    double x = 0;
    double y = 0;
  };
  struct Entry {
    std::uint64_t cell = 0;
    std::uint32_t previous = kNone;
    // Too large, or at no number: met by every question.
    bool everywhere = false;
  };
  // Where an instance's entry is, for the moves to find it.
  struct Known {
    const Instance* instance = nullptr;
    std::uint32_t index = 0;
  };

  void Refresh(const std::vector<Instance*>& list, std::uint64_t epoch, const std::vector<Instance*>& moves);
  void Lay(const std::vector<Instance*>& list);
  void Place(std::uint32_t index, const Instance& instance);
  void Lift(std::uint32_t index);
  void Know(const Instance* instance, std::uint32_t index);
  std::uint32_t IndexOf(const Instance* instance) const;
  std::uint32_t& Head(std::uint64_t cell) { return heads_[Bucket(cell)]; }
  std::size_t Bucket(std::uint64_t cell) const;
  void Check(const std::vector<Instance*>& list) const;

  std::uint64_t epoch_ = ~std::uint64_t{0};
  std::size_t movesSeen_ = 0;
  std::vector<Entry> entries_;
  std::vector<Spot> spots_;
  std::vector<std::uint32_t> next_;
  // Both have a power of two of places, at least twice as many as there are entries when laid.
  std::vector<std::uint32_t> heads_;
  std::vector<Known> known_;
  std::vector<std::uint32_t> everywhere_;
  std::vector<std::uint32_t> found_;
  std::vector<std::uint64_t> marks_;
};

}  // namespace engine
