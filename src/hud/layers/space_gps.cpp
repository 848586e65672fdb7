/*
 * Points arrows at the mission's target and at the nearest known things in space. AddArrows runs
 * the mission first, then, outside an eclipse, satellites, fields, fleets and planets, and
 * wormholes at the end. Finding the nearest means going through the actors of a type, so Search
 * counters space those searches out, while handles in the shared SpaceMarkers keep the results for
 * the calls between. Arrows are built from the handles on each call, so they follow a moving
 * target even when no search is due.
 */
#include "hud/layers/space_gps.h"

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "core/toolkit/texts.h"
#include "hud/layers/marker_colors.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "space/formations/convoy.h"
#include "space/formations/fleets.h"
#include "space/level/markers.h"
#include "space/level/space_controller.h"

namespace kelvoran {
namespace {

// How far off an arrow that points out of the sector has its target.
constexpr double kBearingLength = 1500;
// Least asks for strictly less than infinity from the start, so a candidate measured at this value
// is never picked.
constexpr double kRuledOut = std::numeric_limits<double>::infinity();

// The T that `measure` puts nearest, or null if it rules them all out.
template <class T, class Measure>
T* Least(Measure measure) {
  T* nearest = nullptr;
  double least = kRuledOut;
  for (T& candidate : TheWorld().All<T>()) {
    if (const double distance = measure(candidate); distance < least) {
      least = distance;
      nearest = &candidate;
    }
  }
  return nearest;
}

obj_Planet* NearestListed(const SpaceMarkers::Planets& list, Vec2 from) {
  return Least<obj_Planet>([&](const obj_Planet& planet) {
    // The search runs over planets in the world and tests them against the list, so an entry that
    // is not among them cannot be returned.
    const bool listed = std::ranges::any_of(list, [&](const auto& entry) { return entry == &planet; });
    return listed && !planet.eclipse ? Distance(from, planet.Position()) : kRuledOut;
  });
}

// To the nearest point of the ring, unless the player is in it.
void AddRing(GpsMarkers& gps, const RingField& field, std::string name, Color color) {
  const double distance = Distance(field.Position(), gps.origin);
  // With radii 100 and 300, a player at 500 is sent to 300, and one at 50, in the hollow, to 100.
  // At 200 clamp returns the distance unchanged, so the exact comparison holds and no arrow is
  // added.
  const double rim = std::clamp(distance, field.innerRadius, field.radius);
  if (rim == distance) return;
  gps.AddGpsArrow(field.Position() + Polar(rim, Direction(field.Position(), gps.origin)), std::move(name),
                  color);
}

// The darkness spreads from sector 0,0, and the Empire's weapon stands there.
void AddMission(GpsMarkers& gps, const OverlayBase& overlay) {
  const GameState& state = TheState();
  const Vec2 sector{static_cast<double>(overlay.sectorX), static_cast<double>(-overlay.sectorY)};
  const bool atHeart = sector == Vec2{};
  const Vec2 fromCentre = gps.origin - kSectorCentre;

  if (state.GameMode == PlayMode::Darkness && overlay.eclipse && !state.UnfadingDead) {
    // In sector 0,0 the sector itself gives no direction, so the player's offset from its centre
    // does.
    const double outward = Direction({}, atHeart ? fromCentre : sector);
    gps.AddGpsArrow(
        {.target = gps.origin + Polar(kBearingLength, outward), .name = "Light", .color = nearLigthColour});
  } else if (state.GameMode == PlayMode::Assault && !state.EmpireDestroyed) {
    if (!atHeart) {
      // The target lies only kBearingLength away, so the true distance is given apart: from the
      // centre of sector 3,-4 it is five sector periods.
      gps.AddGpsArrow({.target = gps.origin + Polar(kBearingLength, Direction(sector, {})),
                       .distance = Round(Length(sector * kSectorPeriod + fromCentre)),
                       .name = "Empire#Weapon",
                       .color = empireColor});
    } else if (const obj_Planet* home = TheSpaceMarkers().empirePlanet.InPlay()) {
      gps.AddGpsArrow(home->Position(), "Empire#Weapon", empireColor);
    }
  }
}

}  // namespace

bool SpaceGps::Search::IsDue(bool lost) {
  // With a rest of 2, one call is due, the next two are not, and the fourth is again. A lost
  // target makes a search due at once, whatever the count.
  const bool due = lost || count <= 0;
  count = due ? rest : count - 1;
  return due;
}

void SpaceGps::AddArrows(GpsMarkers& gps, const OverlayBase& overlay) {
  AddMission(gps, overlay);
  if (!overlay.eclipse) {
    SpaceMarkers& known = TheSpaceMarkers();
    AddSatellite(gps, known);
    AddFields(gps, known);
    AddFleets(gps, known);
    AddPlanets(gps, known);
  }
  for (const auto& wormhole : TheWorld().All<obj_WormHole>()) {
    if (!wormhole.inverted) gps.AddGpsArrow(wormhole, "Wormhole", wormHoleColor);
  }
}

void SpaceGps::AddSatellite(GpsMarkers& gps, SpaceMarkers& known) {
  if (satelliteGpsCount.IsDue(!known.satellite.IsInPlay())) {
    known.satellite = Least<obj_Satellite>([&](const obj_Satellite& satellite) {
      const double distance = Distance(gps.origin, satellite.Position());
      // These tests apply only when a search is due; between searches the satellite held keeps its
      // arrow while it is in play.
      return satellite.hacked || satellite.eclipse || distance >= 2 * rm_Space.width ? kRuledOut : distance;
    });
  }
  if (const auto* satellite = known.satellite.InPlay())
    gps.AddGpsArrow(*satellite, "Satellite", satelliteColor);
}

void SpaceGps::AddFields(GpsMarkers& gps, SpaceMarkers& known) {
  if (known.asteroidFields) {
    if (fieldGpsCount.IsDue(!known.field.IsInPlay())) {
      // Measured to the outer rim: a field 1000 away with radius 600 scores 400 and beats one 700
      // away with radius 100, which scores 600.
      known.field = Least<obj_AsteroidField>(
          [&](const RingField& field) { return Distance(gps.origin, field.Position()) - field.radius; });
    }
    if (const auto* field = known.field.InPlay()) AddRing(gps, *field, "Asteroids", fieldColor);
  }
  if (known.mineFieldTotal > 0) {
    if (minefieldGpsCount.IsDue(!known.cMineField.IsInPlay())) {
      known.cMineField = TheWorld().Nearest<obj_MineField>(gps.origin);
    }
    if (const auto* field = known.cMineField.InPlay()) {
      AddRing(gps, *field, "Mine Field " + ShownNumber(field->density), mineColor);
    }
  }
}

void SpaceGps::AddFleets(GpsMarkers& gps, SpaceMarkers& known) {
  if (convoyGpsCount.IsDue(!known.convoy.IsInPlay())) {
    known.convoy = Least<obj_SpaceConvoy>([&](const obj_SpaceConvoy& convoy) {
      const bool seen = convoy.convoyState == ConvoyState::Visible && !convoy.eclipse();
      return seen ? Distance(gps.origin, convoy.Position()) : kRuledOut;
    });
  }
  if (const auto* convoy = known.convoy.InPlay()) gps.AddGpsArrow(*convoy, "Convoy", chestColor);

  const auto* army = TheWorld().First<obj_SpaceArmy>();
  if (known.showArmy && army != nullptr) gps.AddGpsArrow(army->Position(), "Army", armyColor);
}

void SpaceGps::AddPlanets(GpsMarkers& gps, SpaceMarkers& known) {
  const auto addNearest = [&](const SpaceMarkers::Planets& list, Search& search, Handle<obj_Planet>& held,
                              const char* name, Color color) {
    // An empty list ends here, before IsDue, so its counter stands still and a planet held from
    // before gets no arrow.
    if (list.empty()) return;
    // IsDue is not told whether the planet held is still in play, unlike in the searches above.
    if (search.IsDue()) held = NearestListed(list, gps.origin);
    if (const obj_Planet* planet = held.InPlay()) gps.AddGpsArrow(*planet, name, color);
  };
  addNearest(known.signalPlanet, signalCount, known.antennaPlanet, "Antenna", signalColor);
  addNearest(known.crystalSignalPlanet, crystalGpsCount, known.crystalPlanet, "Crystal", CrystalColor());
  addNearest(known.chestSignalPlanet, chestSignalCount, known.chestPlanet, "Chest", chestColor);
  addNearest(known.distressSignalPlanet, distressSignalCount, known.distressPlanet, "S.O.S", sosColor);
}

}  // namespace kelvoran
