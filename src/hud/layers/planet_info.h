#pragma once

#include <span>

#include "core/toolkit/label_room.h"
#include "core/vocabulary.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {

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
// Its labels keep out of the neighbours' rings too, where a short move does it and their own places lie
// outside those rings.
void DrawPlanetInfoLabelsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info,
                             LabelRoom& labels, std::span<const LabelRoom::Round> neighbours = {});
// What the outermost of its rings encloses on the map; nothing for a planet without any.
LabelRoom::Round OutermostRingMap(const Instance& planet, const PlanetInfo& info);
// The same rings for a planet in space, where the labels grow with them.
void DrawPlanetInfoCircles(Canvas& canvas, const obj_Planet& planet);

}  // namespace kelvoran
