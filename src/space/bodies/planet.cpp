/*
 * Builds planets and moons from their descriptions and lists what they hold on the space markers.
 * Raise creates a body, announces it, gives a planet its fields and then calls itself for the
 * moons, with the new planet as their centre. What Announce holds back while the satellite works
 * is listed later, when the satellite's end calls RevealSignals.
 */
#include "space/bodies/planet.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "space/fields/fields.h"
#include "space/level/markers.h"

namespace kelvoran {
namespace {

constexpr double kCircleWidth = 188;

// RevealSignals can run twice for one planet, from Announce and again at the satellite's end, so a
// planet already listed is passed over.
void List(SpaceMarkers::Planets& list, const Handle<obj_Planet>& planet) {
  if (std::find(list.begin(), list.end(), planet) == list.end()) list.push_back(planet);
}

}  // namespace

obj_Planet& obj_Planet::Raise(const PlanetDescription& description, obj_PlanetParent& centre) {
  auto& planet = TheWorld().Create<obj_Planet>(description.placed.position, description, centre);
  planet.Announce();
  if (!planet.moonIndex) planet.RaiseFields(description);
  for (const PlanetDescription& moon : description.moons) Raise(moon, planet);
  return planet;
}

obj_Planet::obj_Planet(const PlanetDescription& description, obj_PlanetParent& centre)
    : obj_PlanetParent(spr_Planet, description, description.placed),
      PlanetFill(description.fill),
      type(description.identity.type),
      size(description.identity.size),
      seed(description.identity.seed),
      coordenates(description.identity.coordenates) {
  planetIndex = description.planetIndex;
  moonIndex = description.moonIndex;
  astralType = moonIndex ? AstralType::Moon : AstralType::Planet;
  satelliteState = description.identity.satelliteState;
  sun = &centre;
  noEclipse = centre.noEclipse;
  // The result is dropped on purpose: this call stores where the centre stands now, so the first
  // OnBeginStep already gets a true shift.
  follower.Moved(&centre);

  frame = static_cast<int>(type);
  // Planet 2 gets 200 - 2 = 198, and its moon 1 gets 197, so a moon with an index above 0 has a
  // smaller depth than its planet.
  depth = kDepth - description.planetIndex - moonIndex.value_or(0);
  circleScale = Width() / kCircleWidth * (moonIndex ? 2 : 1);
}

void obj_Planet::OnBeginStep() { MoveBy(follower.Moved(sun.InPlay())); }

void obj_Planet::RevealSignals(bool withChests) {
  SpaceMarkers& markers = TheSpaceMarkers();
  // A station hides the rest: with signal Ok the planet goes on that one list, whatever deposits
  // or chests it has.
  if (signal == SignalState::Ok) {
    List(markers.signalPlanet, this);
    return;
  }
  if (distressSignal > 0) List(markers.distressSignalPlanet, this);
  if (crystalDeposit > 0) List(markers.crystalSignalPlanet, this);
  if (chestSignal > 0 && withChests) List(markers.chestSignalPlanet, this);
}

void obj_Planet::Announce() {
  if (IsEmpirePlanet(TheState(), TheState().CurrentSector(), *planetIndex, moonIndex)) {
    TheSpaceMarkers().empirePlanet = this;
  }
  if (satelliteState == SignalState::Ok) return;
  const bool secretsRevealed = SecretsRevealed(signal, satelliteState);
  RevealSignals(secretsRevealed);
  if (secretsRevealed && mineDensity > 0) ++TheSpaceMarkers().mineFieldTotal;
}

void obj_Planet::RaiseFields(const PlanetDescription& description) {
  if (mineDensity > 0) {
    TheWorld().Create<obj_MineField>(Position(), description.mineRing, mineDensity, *this);
  }
  if (asteroidDensity > 0) {
    TheWorld().Create<obj_AsteroidField>(Position(), description.asteroidRing, asteroidDensity, *this);
  }
}

}  // namespace kelvoran
