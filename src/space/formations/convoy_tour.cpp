/*
 * Holds the round of stops that a convoy flies, and works out where it has got to while nobody
 * simulated it. Record queues a position with the time, and Resume later reads both back and moves
 * the convoy on by the time passed. NextStop then goes round the stops in the order they were
 * added, and needs at least one of them.
 */
#include "space/formations/convoy_tour.h"

#include "core/change_lists.h"
#include "core/game.h"
#include "core/saves/save_texts.h"
#include "worldgen/planet_fill.h"

namespace kelvoran {
namespace {

constexpr double kArrivalDistance = 30;
// To either side of straight at the sun.
constexpr double kInwardSpread = 80;

}  // namespace

bool ConvoyTour::CallsAt(const PlanetFill& planet) {
  return planet.signal == SignalState::Ok || planet.chestSignal > 0;
}

void ConvoyTour::Record(const PlaceKey& system, Vec2 position) {
  TheState().changes.convoys.push_back({system, {ConvoyState::Visible, position, TheState().Time}});
}

void ConvoyTour::KeepInSystem(Instance& convoy, Vec2 sun, double limit) {
  if (Distance(sun, convoy.Position()) <= limit) return;
  const double bearing = Direction(sun, convoy.Position());
  convoy.MoveTo(sun + Polar(TheRandom().Real(limit / 2, limit), bearing));
  // The heading stays less than 90 degrees off the sun, so the convoy starts out closing in. At a
  // bearing of 30 it lies between 130 and 290.
  convoy.direction = bearing + 180 + TheRandom().Real(-kInwardSpread, kInwardSpread);
}

Vec2 ConvoyTour::Resume(const PlaceKey& system, Vec2 unrecorded) const {
  const SaveOpen save;
  const double now = TheState().Time;
  const Vec2 recorded{save->ReadNumber("map", kConvoyXKey + system, unrecorded.x),
                      save->ReadNumber("map", kConvoyYKey + system, unrecorded.y)};
  // With no saved time this is zero, and with no saved place either, the convoy stays at the
  // fallback point. Otherwise 400 units of time make 3000 of distance, which is not cut short at
  // the first stop.
  const double flown = (now - save->ReadNumber("map", kConvoyTimeKey + system, now)) * kSpeed;
  return recorded + Polar(flown, Direction(recorded, planetArray.at(0).Get()->Position()));
}

const Instance* ConvoyTour::NextStop(Vec2 position) {
  const Instance* currentPlanet = planetArray.at(planetArrayIndex).InPlay();
  if (currentPlanet != nullptr && Distance(position, currentPlanet->Position()) > kArrivalDistance) {
    return currentPlanet;
  }
  // Goes once round the other stops and skips those out of play. Of three stops, index 2 is
  // followed by 0 and then 1; the present one is not offered again.
  for (std::size_t k = 1; k < planetArray.size(); ++k) {
    planetArrayIndex = (planetArrayIndex + 1) % planetArray.size();
    if (const Instance* next = planetArray[planetArrayIndex].InPlay()) return next;
  }
  return nullptr;
}

}  // namespace kelvoran
