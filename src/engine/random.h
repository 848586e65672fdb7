#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace engine {

// The generator behind every seeded world. A saved game stores only its seed, so this sequence is part of
// the save format and must never change. Every draw takes exactly one value, whatever its bounds.
// Take draws in separate statements: the order of a call's arguments is not defined.
class Random {
 public:
  explicit Random(double seed = 0) { Seed(seed); }

  void Seed(double seed);

  // In [0, bound). A negative bound gives (bound, 0].
  double Real(double bound);
  // In [low, high).
  double Real(double low, double high);
  // From 0 to `most`, both included. A fraction of `most` is dropped.
  int Whole(double most);
  // From `low` to `high`, both included.
  int Whole(int low, int high);

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return PickFrom(choices);
  }
  template <class Range>
  const auto& PickFrom(const Range& choices) {
    return *std::next(std::begin(choices), Whole(0, static_cast<int>(std::size(choices)) - 1));
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
};

// Where unrepeatable seeds come from: the clock in play, a fixed series in tests. No two are alike.
class SeedSource {
 public:
  virtual ~SeedSource() = default;
  virtual double NextSeed() = 0;
};

// Whole numbers below 2^31, the same ones for the same series.
class FixedSeedSource : public SeedSource {
 public:
  explicit FixedSeedSource(std::uint64_t series = 1);
  double NextSeed() override;

 private:
  std::uint64_t last_;
};

// The series that the time of its making picks.
class ClockSeedSource : public FixedSeedSource {
 public:
  ClockSeedSource();
};

}  // namespace engine
