/*
 * Photographs space in five stops: leaving a planet and crossing a border, the asteroid and mine
 * rings, a formation and a satellite hack, an eclipse, and a dive into a wormhole. Each stop
 * starts its own game in a sector chosen for what it must contain. Glide carries the ship through
 * the longer scenes while keeping it at full strength. Ship() looks the ship up at every call,
 * which matters in the stops that change rooms or systems.
 */
#include "actors/droid/droid.h"
#include "core/overlay_base.h"
#include "playtest/tour/areas.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/bodies/sun.h"
#include "space/fields/asteroid.h"
#include "space/formations/ship_formation.h"
#include "space/formations/squadrons.h"
#include "space/player/ship.h"
#include "support/sectors.h"

namespace playtest {
namespace {

using namespace kelvoran;

constexpr int kBeamFrames = 80;

obj_Ship& Ship() { return *TheWorld().First<obj_Ship>(); }

StartOptions Exploring(Sector sector, Vec2 at = kOpenSpace) {
  StartOptions options = InSector(PlayMode::Exploration, sector, at);
  options.driver = Tour::Rendered();
  return options;
}

// Carries the ship along, out of harm's way.
void Glide(Play& play, Vec2 step, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Ship().MoveBy(step);
    // Hit points are restored before every frame, so damage from one frame cannot add to that of
    // the next.
    Ship().hp = Ship().maxHp;
    play.Step();
  }
}

void Arrival(Tour& tour) {
  Play play({.mode = PlayMode::Exploration, .driver = Tour::Rendered()});
  play.Step(20);
  tour.Shoot(play, "take-off");
  play.Step(30);
  Ship().speed = 0;
  Ship().MoveTo(TheWorld().First<obj_Planet>()->Position() + Vec2{150, 100});
  play.Step(36);
  tour.Shoot(play, "planet");
  // Putting the ship on the right edge sends it into the neighbouring system, and x = 0 below
  // takes it back across the left one.
  Ship().x = rm_Space.width;
  play.Step(24);
  tour.Shoot(play, "border");
  // And back into the system that it came from.
  Ship().x = 0;
  play.Step(24);
  tour.Shoot(play, "border-back");
}

void Rings(Tour& tour) {
  const SectorDescription system = FindSector(
      [](const SectorDescription& each) { return each.asteroidDensity > 1 && each.mineDensity > 1; });
  // The ship starts 1000 above the centre's height, out at the middle of the ring. Moved down by
  // 25 a frame, it is level with the centre after 40 frames and 1250 below it after 90, which
  // carries it along the ring's side.
  Play play(Exploring(system.sector, kSectorCentre + Vec2{system.asteroidRing.RadiusMedian(), -1000}));
  play.Step(kBeamFrames);
  obj_rUrivoParent& droid = *Ship().rUrivo.Get();
  droid.SetMode(DroidMode::Gather);
  // Automatic choice is switched off so that the droid stays with gathering.
  droid.modeIsOnAuto = false;
  Glide(play, {0, 25}, 90);
  if (auto* rock = TheWorld().Nearest<obj_Asteroid>(Ship().Position())) {
    rock->crystal = true;
    // Without hit points the rock breaks up in the next frames, and its crystal is there for the
    // droid to gather.
    rock->hp = 0;
  }
  Glide(play, {}, 12);
  tour.Shoot(play, "asteroids");

  Ship().MoveTo(kSectorCentre - Vec2{system.mineRing.RadiusMedian(), 1000});
  Glide(play, {0, 25}, 90);
  tour.Shoot(play, "mines");
}

void Empire(Tour& tour) {
  const auto watched = [](const SectorDescription& each) { return each.satelliteState == SignalState::Ok; };
  Play play(Exploring(FindSector(watched).sector));
  play.Step(kBeamFrames);
  SpawnShipFormation(2, Ship().Position() + Vec2{900, 0}, 180);
  Glide(play, {}, 70);
  tour.Shoot(play, "formation");

  obj_Satellite& satellite = *TheWorld().First<obj_Satellite>();
  Ship().MoveTo(satellite.Position() + Vec2{0, 250});
  // The satellite moves, so the ship is carried along at its velocity to stay within reach during
  // the hack. The velocity is read once per Glide and used for all of its frames.
  Glide(play, satellite.Velocity(), 2);
  Ship().rUrivo.Get()->StartHack(satellite);
  Glide(play, satellite.Velocity(), 90);
  tour.Shoot(play, "hack");
}

void Eclipse(Tour& tour) {
  Play play(Exploring({2, 2}, kSectorCentre + Vec2{1100, 0}));
  play.Step(kBeamFrames);
  tour.Shoot(play, "sun");
  Ship().x -= 450;
  TheWorld().First<obj_Sun>()->timeToEclipse = 100;
  // The sun and the overlay each hold their own countdown, so both get the same value to keep the
  // drawn eclipse in step with the sun.
  if (OverlayBase* overlay = TheStage().OverDrawer.Get()) overlay->sunEclipseTime = 100;
  Glide(play, {}, 12);
  tour.Shoot(play, "eclipse");
}

void Dive(Tour& tour) {
  const SectorDescription system =
      FindSector([](const SectorDescription& each) { return each.wormhole.has_value(); });
  Play play(Exploring(system.sector, system.wormhole->position + Vec2{500, 0}));
  play.Step(kBeamFrames);
  tour.Shoot(play, "wormhole");
  Ship().MoveTo(system.wormhole->position);
  // The wormhole leads to the sector map. The frame after it lets that room run before the tour
  // goes back to space, where the wormhole is now shown as linked.
  play.StepUntil([] { return InRoom(rm_SectorMap); });
  play.Step();
  TheWorld().GoTo(rm_Space);
  play.Step(40);
  tour.Shoot(play, "wormhole-linked");
}

}  // namespace

void TourSpace(Tour& tour) {
  for (const auto stop : {Arrival, Rings, Empire, Eclipse, Dive}) stop(tour);
}

}  // namespace playtest
