#pragma once

#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

class obj_AsteroidField;
class obj_MineField;
class obj_Planet;
class obj_Satellite;
class obj_SpaceConvoy;

// What the ship's sensors know of this sector. The sector's bodies feed it, the over-layer points its arrows
// by it, and every sector build starts it afresh.
struct SpaceMarkers {
  // Planets and moons, each listed once.
  using Planets = std::vector<Handle<obj_Planet>>;
  Planets signalPlanet;
  Planets crystalSignalPlanet;
  Planets chestSignalPlanet;
  Planets distressSignalPlanet;

  // Above 0, mine fields are marked.
  int mineFieldTotal = 0;
  bool asteroidFields = false;
  // No satellite hides the army.
  bool showArmy = false;
  // The home-world that an assault must destroy, if it is in this sector.
  Handle<obj_Planet> empirePlanet;

  // The rest is the over-layer's to set: the one of each kind that its arrow is on.
  Handle<obj_Satellite> satellite;
  Handle<obj_AsteroidField> field;
  Handle<obj_MineField> cMineField;
  Handle<obj_SpaceConvoy> convoy;
  Handle<obj_Planet> antennaPlanet;
  Handle<obj_Planet> crystalPlanet;
  Handle<obj_Planet> chestPlanet;
  Handle<obj_Planet> distressPlanet;

  // The route's goal has yet to be looked up in this sector, and the body that it turned out to be.
  bool checkGps = true;
  Handle<Instance> markedPlanet;
};

// The present room's.
SpaceMarkers& TheSpaceMarkers();

}  // namespace kelvoran
