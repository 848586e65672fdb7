/*
 * Flies a system's convoy on its round of the planets. It first waits a few frames on its sun,
 * then SetOut collects the stops and moves it to its recorded or a random place, and from then on
 * Tour sets the heading that the base formation steers by. A convoy that finds fewer than two
 * stops is removed. Its end is marked in convoyState, which OnRemove reads to decide whether the
 * loss is saved.
 */
#include "space/formations/convoy.h"

#include <utility>

#include "core/game.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"

namespace kelvoran {
namespace {

// An unknown convoy is somewhere within this share of its system.
constexpr double kStartingReach = 0.7;

}  // namespace

obj_SpaceConvoy::obj_SpaceConvoy(obj_Sun& centre, PlaceKey system, ConvoyState state)
    : convoyState(state), coordenates(std::move(system)), sun(&centre) {
  using enum ShipKind;
  // The tour takes it all over the system, so distance from the player must not end it.
  destroyIfFar = false;
  berths = {
      {.shipType = Trek, .shipChest = true},
      {Shark, 300, 0},
      {Shark, 300, 45},
      {Shark, 300, -45},
      {Titan, 300, 180},
      {Ghost, 300, -90},
      {Ghost, 300, 90},
  };
}

void obj_SpaceConvoy::OnStep() {
  obj_ShipFormation::OnStep();
  if (IsRemoved()) return;
  if (tour.IsWorthFlying()) {
    // While there is a target the base class steers for it, and the tour waits with its present
    // stop unchanged.
    if (!objective.IsSet()) Tour();
  } else if (setCount > 0) {
    --setCount;
  } else {
    SetOut();
  }
}

// Until it has set out it stands on the sun, which is no place to remember.
void obj_SpaceConvoy::OnRoomEnd() {
  if (TheWorld().IsRoomKept() || !tour.IsWorthFlying()) return;
  if (convoyState == ConvoyState::Visible) ConvoyTour::Record(coordenates, Position());
}

void obj_SpaceConvoy::OnRemove() {
  obj_ShipFormation::OnRemove();
  // Other removals, such as for want of stops, queue nothing.
  if (convoyState != ConvoyState::Destroyed) return;
  TheState().changes.convoys.push_back({coordenates, {.state = ConvoyState::Destroyed}});
  WarpShipsOut();
}

bool obj_SpaceConvoy::eclipse() const { return sun.IsThere() && sun.Get()->eclipse; }

void obj_SpaceConvoy::SetOut() {
  for (auto& planet : TheWorld().All<obj_Planet>()) {
    if (ConvoyTour::CallsAt(planet)) tour.AddStop(planet);
  }
  const obj_Sun* centre = sun.InPlay();
  if (centre == nullptr || !tour.IsWorthFlying()) {
    Remove();
    return;
  }

  if (convoyState == ConvoyState::Visible) {
    MoveTo(tour.Resume(coordenates, centre->Position()));
  } else {
    const double bearing = TheRandom().Real(360);
    MoveTo(centre->Position() + Polar(TheRandom().Real(kStartingReach * centre->limit), bearing));
  }
  // Resume reckons in a straight line and may have carried the convoy past the system's limit.
  ConvoyTour::KeepInSystem(*this, centre->Position(), centre->limit);
}

void obj_SpaceConvoy::Tour() {
  if (const Instance* stop = tour.NextStop(Position())) {
    baseDirection = DirectionTo(*stop);
  } else {
    Disband();
  }
}

void obj_SpaceConvoy::Disband() {
  // This must come before Remove, because OnRemove saves the loss only in this state.
  convoyState = ConvoyState::Destroyed;
  Remove();
}

}  // namespace kelvoran
