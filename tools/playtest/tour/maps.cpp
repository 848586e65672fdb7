/*
 * Photographs the star maps and the planet map at several zooms, in three games that share no
 * state. Each stop describes its game to OnStarMap with a callback that sets up the state or the
 * saves, and Shown adds the rendering driver. The map is then worked with taps, drags and the
 * wheel as a player would, and a shot depends on the zoom and the selection left by the steps
 * before it.
 */
#include "support/maps.h"

#include "core/change_lists.h"
#include "core/saves/save_texts.h"
#include "home/maps/sector/markers.h"
#include "playtest/tour/areas.h"

namespace playtest {
namespace {

using namespace kelvoran;

// The notice of the arrival has gone by then.
constexpr int kNoticeFrames = 70;

StartOptions Shown(StartOptions options) {
  options.driver = Tour::Rendered();
  return options;
}

void HackedSystem(Tour& tour) {
  const SectorDescription system = FindSector([](const SectorDescription& each) {
    return each.wormhole && each.asteroidDensity > 0 && each.mineDensity > 0;
  });
  Play play(Shown(OnStarMap(rm_SectorMap, PlayMode::Exploration, system.sector, [&](GameState&) {
    // What the map knows of a system is read from the save's "map" section, so the hacked
    // satellite, the convoy and the known wormhole are written there, under keys that end in the
    // system's coordinates or come from its sector.
    const SaveOpen save;
    save->WriteText("map", kSatelliteStateKey + system.coordenates, "hacked");
    save->WriteText("map", kConvoyStateKey + system.coordenates, "visible");
    save->WriteNumber("map", kConvoyXKey + system.coordenates, 55000);
    save->WriteNumber("map", WormholeKey(system.sector), 1);
  })));
  play.Step(kNoticeFrames);
  TapInRoom(play, system.wormhole->position);
  play.Step(24);
  tour.Shoot(play, "sector");

  const Instance& planet = *TheWorld().Nearest<obj_SectorMapPlanet>(kSectorCentre + Vec2{6000, 0});
  // The same planet is tapped twice before the route button is looked for, so both taps belong to
  // the selection.
  TapInRoom(play, planet.Position());
  TapInRoom(play, planet.Position());
  Tour::Tap(play, "MARK ROUTE");
  play.Wheel(2);
  play.Step(24);
  tour.Shoot(play, "route");
  play.Wheel(4);
  play.Step(kNoticeFrames);
  tour.Shoot(play, "close");
  Tour::Tap(play, "INFO");
  tour.Shoot(play, "info");
}

void Darkness(Tour& tour) {
  Play play(Shown(OnStarMap(rm_SectorMap, PlayMode::Darkness, {2, 1}, [](GameState& state) {
    // The clock is set relative to this sector's own eclipse, 400 short of it, so the moment stays
    // right if the eclipse times change.
    state.Time = SectorEclipseTime({2, 1}) - 400;
  })));
  play.Wheel(3);
  play.Step(kNoticeFrames);
  tour.Shoot(play, "eclipse");
  while (!InRoom(rm_Map)) play.Wheel(-1);
  play.Tap({1600, 540});
  tour.Shoot(play, "galaxy");
  play.Wheel(-2);
  play.Drag({900, 600}, {1000, 550});
  tour.Shoot(play, "galaxy-wide");
}

void Landed(Tour& tour) {
  const SectorDescription system = FindSector([](const SectorDescription& each) {
    // Looks at the first planet alone, because the callback below stands the player on that same
    // one.
    const PlanetFill& fill = each.planets.front().fill;
    return each.satelliteState == SignalState::Ok && fill.signal == SignalState::None &&
           fill.crystalDeposit > 1 && fill.distressSignal > 0 && fill.chestSignal > 0;
  });
  Play play(Shown(OnStarMap(rm_SectorMap, PlayMode::Exploration, system.sector, [&](GameState& state) {
    StandOn(state, system.planets.front());
    state.PlanetSatelliteState = SignalState::Hacked;
  })));
  play.Step(kNoticeFrames);
  tour.Shoot(play, "landed");
  Tour::Tap(play, "PLANET MAP");
  play.Tap({700, 300});
  tour.Shoot(play, "planet");
  play.Wheel(4);
  Tour::Tap(play, "WARP TO SHIP");
  tour.Shoot(play, "planet-close");
}

}  // namespace

void TourMaps(Tour& tour) {
  for (const auto stop : {HackedSystem, Darkness, Landed}) stop(tour);
}

}  // namespace playtest
