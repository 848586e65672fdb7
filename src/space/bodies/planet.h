#pragma once

#include "space/bodies/astral_body.h"

namespace kelvoran {

// A planet or a moon as it is seen from space. It carries all that a landing hands to the planet level, and
// brings its own fields and moons with it.
class obj_Planet : public obj_PlanetParent, public PlanetFill {
 public:
  // The icons of what it holds, which the over-layer grows while the ship is over it.
  static constexpr double iconWidth = 50;
  static constexpr double maxIconScale = 1;
  static constexpr double iconScaleIncrement = 1 / kSecond;

  // Makes it, and all that circles it, round that body.
  static obj_Planet& Raise(const PlanetDescription& description, obj_PlanetParent& centre);

  obj_Planet(const PlanetDescription& description, obj_PlanetParent& centre);

  void OnBeginStep() override;

  // The satellite jams no more: the ship learns of its station, or else of what the station would hide.
  void RevealSignals(bool withChests);

  Biome type;
  // Squares from the centre of its surface to an edge.
  int size;
  double seed;
  PlaceKey coordenates;

  // The ship is over it and may land. The over-layer keeps this up.
  bool playerIn = false;
  double iconScale = 0;
  // Of its landing circle.
  double circleScale = 0;

 private:
  void Announce();
  void RaiseFields(const PlanetDescription& description);

  Follower follower;
};

}  // namespace kelvoran
