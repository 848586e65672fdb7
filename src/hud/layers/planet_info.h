#pragma once

#include "core/vocabulary.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {

class LabelRoom;
class obj_Planet;

// What the sensors tell of a planet from orbit.
struct PlanetInfo {
  // A working station hides all else, and only a hack gives the chests away.
  static PlanetInfo Of(const PlanetFill& planet, SignalState satelliteState, bool empirePlanet = false);

  bool empirePlanet = false;
  bool antenna = false;
  bool crystal = false;
  bool chest = false;
  bool distress = false;
};

// For the sector map: a labelled ring round the planet for each find, the innermost as wide as the planet.
// One that is too small to read in the present view gets wider rings.
void DrawPlanetInfoCirclesMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info);
// The same in two halves, so that a map can draw every planet's rings before any label, and keep the labels
// of neighbours off each other.
void DrawPlanetInfoRingsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info);
void DrawPlanetInfoLabelsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info,
                             LabelRoom& labels);
// The same rings for a planet in space, where the labels grow with them.
void DrawPlanetInfoCircles(Canvas& canvas, const obj_Planet& planet);

}  // namespace kelvoran
