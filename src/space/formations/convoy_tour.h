#pragma once

#include <cstddef>
#include <vector>

#include "core/places.h"
#include "core/vocabulary.h"

namespace kelvoran {

struct PlanetFill;

// A convoy's round of the planets of its system. The convoy in the level and its marker on the sector map
// both fly by it, and each takes up the journey where the other left it.
class ConvoyTour {
 public:
  static constexpr double kSpeed = 7.5;
  // It waits this long for the system's planets and moons to be made.
  static constexpr int kSetUpFrames = 6;

  static bool CallsAt(const PlanetFill& planet);
  // Queues where the convoy of that system is now, for the next save.
  static void Record(const PlaceKey& system, Vec2 position);
  // Puts a convoy that has strayed beyond the limit back inside, heading inward.
  static void KeepInSystem(Instance& convoy, Vec2 sun, double limit);

  void AddStop(Instance& planet) { planetArray.emplace_back(&planet); }
  // One stop makes no tour.
  bool IsWorthFlying() const { return planetArray.size() > 1; }
  // Where the convoy has got to since it was last recorded, on its way to the first stop.
  Vec2 Resume(const PlaceKey& system, Vec2 unrecorded) const;
  // The stop to steer for, which changes when the convoy reaches it. Null when there is no other left.
  const Instance* NextStop(Vec2 position);

 private:
  std::vector<Handle<Instance>> planetArray;
  std::size_t planetArrayIndex = 0;
};

}  // namespace kelvoran
