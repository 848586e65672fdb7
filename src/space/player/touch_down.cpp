/*
 * Copies what the planet level needs into the game state: the planet's identity and place, its
 * meteorites and the darkness of its sky.
 */
#include "space/player/touch_down.h"

#include <algorithm>

#include "core/game.h"
#include "core/overlay_base.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"
#include "space/fields/fields.h"
#include "space/level/markers.h"

namespace kelvoran {
namespace {

// A planet this near a ring still has it rain down.
constexpr double kMeteoriteMargin = 200;
// Beyond the sun's limit, daylight dies away over this share of it.
constexpr double kDuskShare = 0.2;

// The first field that holds the point decides; densities of overlapping fields are not added.
double MeteoritesAt(Vec2 point) {
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) {
    if (field.Holds(point, kMeteoriteMargin)) return field.density;
  }
  return 0;
}

// Climbs from body to body through sun until it meets a star, as from a moon by way of its planet.
// A chain that ends without one gives null, and NoteLanding then leaves the light as it was.
const Star* StarOf(const obj_PlanetParent& body) {
  const obj_PlanetParent* centre = body.sun.Get();
  if (centre == nullptr) return nullptr;
  return centre->Is<Star>() ? centre->As<Star>() : StarOf(*centre);
}

}  // namespace

void NoteLanding(const obj_Planet& planet, Vec2 shipAt) {
  GameState& state = TheState();
  state.PlanetRotation = planet.rotation;
  state.Planet = planet.type;
  state.ShipSolarSystem = planet.solarSystemIndex;
  state.ShipPlanet = planet.planetIndex;
  state.ShipMoon = planet.moonIndex;
  state.PlanetSize = planet.size;
  state.ShipPlanetSeed = planet.seed;
  state.PlanetCoordenates = planet.coordenates;
  state.PlanetSatelliteState = planet.satelliteState;
  state.PlayerPlanetX = planet.x;
  state.PlayerPlanetY = planet.y;
  state.PlanetMeteorites = MeteoritesAt(planet.Position());
  // Set but not cleared here, so an earlier true survives a landing elsewhere.
  if (TheSpaceMarkers().empirePlanet == &planet) state.EmpireIsOnPlanet = true;
  if (const Star* sun = StarOf(planet)) SetPlanetLight(state, Distance(shipAt, sun->Position()), sun->limit);

  state.PositionPlayer = true;
  state.PlayerX = rm_Planet.width / 2;
  state.PlayerY = rm_Planet.height / 2;
  state.PlayerRoom = Level::Planet;
}

void SetPlanetLight(Landing& landing, double distance, double limit) {
  constexpr double kNight = OverlayBase::lightAlphaMax;
  // The limit must be above zero, as it divides. With a limit of 1000, day is clear up to 999,
  // about half dark at 1100 (101 / 200) and fully dark from 1199.
  landing.PlanetLightAlpha = kNight * std::clamp((distance + 1 - limit) / (kDuskShare * limit), 0.0, 1.0);
  landing.PlanetLightColour = kBlack;
  // Near a dark sun a little of its blue glow is left.
  landing.PlanetLightAlphaEclipse = kNight * std::min(0.75 + 0.25 * distance / (limit / 2), 1.0);
  // The weight of black climbs from 0.66 at the sun to 0.99 at the limit, and beyond that the
  // colour is plain black.
  landing.PlanetLightColourEclipse =
      distance < limit ? Mix(kNavy, kBlack, 0.66 + 0.33 * distance / limit) : kBlack;
}

}  // namespace kelvoran
